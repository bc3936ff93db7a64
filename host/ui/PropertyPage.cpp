/*
 * Runs property pages: creates them, opens and closes them on a shelf, and turns simulated user
 * input into handler callbacks. A shelf has at most one open page, recorded in open_, which Show2
 * sets and the closing paths clear. Input methods change the control first and then call the
 * handler through call(), which records the answer. Selection boxes are different: a pick goes to
 * the document's selection through the shelf's hooks, and the boxes are then refilled from it.
 */
#include "ui/PropertyPage.h"

#include "core/Outputs.h"
#include "ui/Text.h"

#include <com/Bstr.h>
#include <sldworks/Constants.h>

namespace swhost::ui {

namespace {

// AddControl2 refuses any type not listed here, so a new control type must be added in this test
// first.
bool isControlType(short type) {
    using namespace SldWorks;
    return type == swControlType_Label || type == swControlType_Checkbox ||
           type == swControlType_Textbox || type == swControlType_Numberbox ||
           type == swControlType_Selectionbox;
}

} // namespace

HRESULT PageShelf::create(BSTR Title, LONG Options, IDispatch* Handler, LONG* Errors,
                          IDispatch** retval, std::function<std::shared_ptr<PageShelf>()> shownIn) {
    return withOutputs(
        [&] {
            CComPtr<SWPublished::IPropertyManagerPage2Handler9> handler;
            // Without a handler that answers this interface no page is made. Errors is optional:
            // it gets 1 on this path and 0 on success.
            if (Handler == nullptr ||
                FAILED(Handler->QueryInterface(
                    com::iidOf<SWPublished::IPropertyManagerPage2Handler9>(),
                    reinterpret_cast<void**>(&handler))) ||
                !handler) {
                if (Errors != nullptr) {
                    *Errors = 1;
                }
                return E_INVALIDARG;
            }
            if (Errors != nullptr) {
                *Errors = 0;
            }
            auto* page =
                new PropertyPage(session_, shared_from_this(), textOf(Title), Options, handler);
            // Kept for Show2, which calls it to find the shelf to open on at that moment.
            page->shownIn_ = std::move(shownIn);
            *retval = handOut(page->canonical());
            return S_OK;
        },
        retval);
}

void PageShelf::showDocumentSelection() {
    if (open_ != nullptr) {
        // The boxes' reports may close the page; it lives on meanwhile.
        const CComPtr<PropertyPage> held(open_);
        held->matchDocumentSelection(true, nullptr);
    }
}

// The handler's answer to OnClose is ignored here, so it cannot keep the page open as it can in
// close().
void PageShelf::closeWithDocument() {
    if (open_ == nullptr) {
        return;
    }
    // Keeps the page alive through both callbacks, since the handler may release it while closing.
    const CComPtr<PropertyPage> closing(open_);
    closing->call([](auto& handler) {
        return handler.OnClose(SldWorks::swPropertyManagerPageClose_ParentClose);
    });
    // Cleared between the callbacks, so that during AfterClose the shelf is already free for
    // another page.
    open_ = nullptr;
    closing->call([](auto& handler) { return handler.AfterClose(); });
}

PropertyPage::PropertyPage(std::shared_ptr<Session> session, std::shared_ptr<PageShelf> shelf,
                           com::WString title, LONG options,
                           SWPublished::IPropertyManagerPage2Handler9* handler)
    : ComObject(std::move(session)), shelf_(std::move(shelf)), title_(std::move(title)),
      options_(options), handler_(handler) {}

// Clients may hold controls longer than the page. Their onFocus captures the page's plain pointer,
// so it is cleared here, or SetSelectionFocus would call into a destroyed page.
PropertyPage::~PropertyPage() {
    if (isOpen()) {
        shelf_->open_ = nullptr;
    }
    for (const auto& control : controls_) {
        control->onFocus = nullptr;
    }
}

// Labels are skipped, so a label may share its id with a working control. Among other controls
// with the same id, the first one added wins.
PageControl* PropertyPage::control(LONG id) const {
    for (const auto& control : controls_) {
        if (control->id() == id && control->type() != SldWorks::swControlType_Label) {
            return control;
        }
    }
    return nullptr;
}

PageControl* PropertyPage::boxWithMark(LONG mark) const {
    for (const auto& control : controls_) {
        if (control->type() == SldWorks::swControlType_Selectionbox && control->mark() == mark) {
            return control;
        }
    }
    return nullptr;
}

// The local reference keeps the handler alive during the callback. The answer is stored after the
// callback returns, so if a handler causes a nested call, the outer answer is the one left in
// lastAnswer_.
template <class Call> HRESULT PropertyPage::call(Call&& callback) {
    CComPtr<SWPublished::IPropertyManagerPage2Handler9> handler(handler_);
    lastAnswer_ = callback(*handler);
    return lastAnswer_;
}

HRESULT PropertyPage::close(LONG reason) {
    if (!isOpen()) {
        return E_UNEXPECTED;
    }
    const HRESULT closing = call([&](auto& handler) { return handler.OnClose(reason); });
    // Anything but S_OK keeps the page open, including the success code S_FALSE, and AfterClose is
    // then not called.
    if (closing != S_OK) {
        return closing;
    }
    // Must precede AfterClose: Show2 refuses to open a page while another is recorded, so a
    // handler could not show its next page from there.
    shelf_->open_ = nullptr;
    return call([](auto& handler) { return handler.AfterClose(); });
}

HRESULT PropertyPage::pressOK() {
    return close(SldWorks::swPropertyManagerPageClose_Okay);
}

HRESULT PropertyPage::pressCancel() {
    return close(SldWorks::swPropertyManagerPageClose_Cancel);
}

HRESULT PropertyPage::pressHelp() {
    VARIANT_BOOL shown = VARIANT_FALSE;
    return call([&](auto& handler) { return handler.OnHelp(&shown); });
}

HRESULT PropertyPage::clickTab(LONG id) {
    VARIANT_BOOL handled = VARIANT_FALSE;
    return call([&](auto& handler) { return handler.OnTabClicked(id, &handled); });
}

HRESULT PropertyPage::typeText(LONG id, const com::WString& text) {
    PageControl* box = control(id);
    if (box == nullptr || box->type() != SldWorks::swControlType_Textbox) {
        return E_INVALIDARG;
    }
    // Set before the callback, so a handler that reads the control's text sees the new one.
    box->setText(text);
    BSTR typed = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    const HRESULT hr = call([&](auto& handler) { return handler.OnTextboxChanged(id, typed); });
    // The string belongs to this method; the handler borrows it for the length of the call.
    SysFreeString(typed);
    return hr;
}

HRESULT PropertyPage::toggle(LONG id, bool checked) {
    PageControl* box = control(id);
    if (box == nullptr || box->type() != SldWorks::swControlType_Checkbox) {
        return E_INVALIDARG;
    }
    box->setChecked(checked);
    return call([&](auto& handler) {
        return handler.OnCheckboxCheck(id, checked ? VARIANT_TRUE : VARIANT_FALSE);
    });
}

HRESULT PropertyPage::enterNumber(LONG id, double value) {
    PageControl* box = control(id);
    // A value outside the range is refused before anything changes, and the handler is not called.
    // With exclusive limits 0 and 10, entering 10 gives E_INVALIDARG.
    if (box == nullptr || box->type() != SldWorks::swControlType_Numberbox || !box->admits(value)) {
        return E_INVALIDARG;
    }
    box->setValue(value);
    return call([&](auto& handler) { return handler.OnNumberboxChanged(id, value); });
}

// Results differ by stage: a bad control or null object gives E_INVALIDARG, a filtered type gives
// S_FALSE without a callback, and a refusal by the handler gives its own OnSubmitSelection answer.
// That answer can be S_OK with nothing selected. Otherwise the result is the handler's answer to
// the list change.
HRESULT PropertyPage::pick(LONG id, IDispatch* object, LONG selectionType) {
    PageControl* box = control(id);
    if (box == nullptr || box->type() != SldWorks::swControlType_Selectionbox ||
        object == nullptr) {
        return E_INVALIDARG;
    }
    if (!box->acceptsSelectionType(selectionType)) {
        return S_FALSE;
    }
    BSTR itemText = nullptr;
    // Starts as true, so a handler that leaves it untouched accepts the object.
    VARIANT_BOOL accepted = VARIANT_TRUE;
    const HRESULT submitted = call([&](auto& handler) {
        return handler.OnSubmitSelection(id, object, selectionType, &itemText, &accepted);
    });
    SysFreeString(itemText);
    if (FAILED(submitted) || accepted == VARIANT_FALSE) {
        return submitted;
    }
    // Holds the object while the document's selection changes and the handler's reports run.
    CComPtr<IDispatch> held(object);
    if (shelf_->selectInDocument) {
        shelf_->selectInDocument(box->mark(), object);
    }
    // The box is not given the object directly; it shows what the document now has under its mark.
    // Passing the box makes its report go out even if its list stayed the same.
    return matchDocumentSelection(true, box);
}

HRESULT PropertyPage::clearBox(LONG id) {
    PageControl* box = control(id);
    if (box == nullptr || box->type() != SldWorks::swControlType_Selectionbox) {
        return E_INVALIDARG;
    }
    // The null object stands for clearing the mark, and the box is then refilled from the document
    // like after a pick.
    if (shelf_->selectInDocument) {
        shelf_->selectInDocument(box->mark(), nullptr);
    }
    return matchDocumentSelection(true, box);
}

void PropertyPage::focus(LONG id) {
    if (PageControl* box = control(id)) {
        giveFocus(*box);
    }
}

// Compares addresses rather than ids, so controls with equal ids are told apart and the others
// lose the focus.
void PropertyPage::giveFocus(const PageControl& box) {
    for (const auto& control : controls_) {
        control->setFocus(control.p == &box);
    }
}

// Refills each selection box from the document by its mark. With report set, it reports the boxes
// whose list changed, plus the worked one in any case. If a pick in box A also empties box B, both
// are reported, but the result is the answer for A. Without a worked box the result is S_OK.
HRESULT PropertyPage::matchDocumentSelection(bool report, const PageControl* worked) {
    HRESULT workedAnswer = S_OK;
    // A copy: the handler's answers to the reports may change the selection again.
    const std::vector<CComPtr<PageControl>> controls = controls_;
    for (const auto& control : controls) {
        if (control->type() != SldWorks::swControlType_Selectionbox) {
            continue;
        }
        std::vector<CComPtr<IDispatch>> selected;
        // Without this hook the list stays empty, so the boxes are emptied.
        if (shelf_->selectedInDocument) {
            for (IDispatch* object : shelf_->selectedInDocument(control->mark())) {
                selected.emplace_back(object);
            }
        }
        // The box is updated before its report, so the count sent matches the list the handler can
        // read.
        const bool changed = control->showSelection(std::move(selected));
        if (report && (changed || control.p == worked)) {
            const HRESULT answer = listChanged(*control);
            if (control.p == worked) {
                workedAnswer = answer;
            }
        }
    }
    return workedAnswer;
}

HRESULT PropertyPage::listChanged(PageControl& box) {
    const auto count = static_cast<LONG>(box.selection().size());
    return call([&](auto& handler) { return handler.OnSelectionboxListChanged(box.id(), count); });
}

HRESULT PropertyPage::AddControl2(LONG Id, short ControlType, BSTR Caption, short LeftAlign,
                                  LONG Options, BSTR Tip, IDispatch** retval) {
    return answer(
        "IPropertyManagerPage2::AddControl2",
        [&] {
            if (!isControlType(ControlType)) {
                return E_INVALIDARG;
            }
            CComPtr<PageControl> made(
                new PageControl(sharedSession(), {Id, ControlType, textOf(Caption), LeftAlign,
                                                  Options, textOf(Tip)}));
            // Captures the page without a reference, since the page owns its controls and a
            // counted one would form a cycle. The page's destructor clears it.
            made->onFocus = [this](PageControl& box) { giveFocus(box); };
            controls_.push_back(made);
            *retval = handOut(made->canonical());
            return S_OK;
        },
        retval);
}

HRESULT PropertyPage::SetMessage3(BSTR Message, LONG Visibility, LONG Expanded, BSTR Caption,
                                  VARIANT_BOOL* retval) {
    return answer(
        "IPropertyManagerPage2::SetMessage3",
        [&] {
            message_ = {textOf(Message), textOf(Caption), Visibility, Expanded};
            // Counts writes, not changes, so writing the same message twice adds two.
            ++messagesWritten_;
            if (retval != nullptr) {
                *retval = VARIANT_TRUE;
            }
            return S_OK;
        },
        nullable(retval));
}

HRESULT PropertyPage::Show2(LONG, LONG* retval) {
    return answer(
        "IPropertyManagerPage2::Show2",
        [&] {
            // The shelf may change only while the page is closed; otherwise the old shelf would go
            // on recording it as open. If shownIn_ gives null, the page stays with its current
            // shelf.
            if (!isOpen() && shownIn_) {
                if (std::shared_ptr<PageShelf> shelf = shownIn_()) {
                    shelf_ = std::move(shelf);
                }
            }
            if (shelf_->open_ != nullptr) {
                *retval = shelf_->open_ == this ? 0 : 1;
                return S_OK;
            }
            shelf_->open_ = this;
            // The boxes are filled without reports and before AfterActivation, so the handler
            // finds the current selection already in them.
            matchDocumentSelection(false, nullptr);
            call([](auto& handler) { return handler.AfterActivation(); });
            return S_OK;
        },
        retval);
}

} // namespace swhost::ui
