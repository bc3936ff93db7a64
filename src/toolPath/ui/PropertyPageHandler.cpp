/*
 * Builds a page's controls from one running id and one running top, and passes the host's
 * callbacks on to them. The add operations enter each control in the map of its kind, where a
 * callback later finds it by id. Activation makes the selection boxes report and then fills the
 * page; a confirming close collects the values, and the callback after closing applies them.
 * Callbacks that do such work run inside answerHost, and setPage must come before selection boxes
 * are added or messages shown.
 */
#include "ui/PropertyPageHandler.h"

#include "ui/CallbackAnswer.h"
#include "ui/ControlCreation.h"
#include "ui/HelpAddress.h"
#include "ui/PageTexts.h"
#include "utils/Exceptions.h"
#include "utils/StringConvertion.h"
#include "utils/ThrowIfFailed.h"

#include <atl/ComBSTR.h>
#include <com/Bstr.h>
#include <sldworks/Constants.h>
#include <win/Shell.h>

#include <utility>

namespace Ui::Details {

namespace {

constexpr LONG messageExpanded = 1;
constexpr HRESULT unknownControl = HRESULT_FROM_WIN32(ERROR_INVALID_STATE);

// Gives null for an id that is not in the map. Callers choose what that means: the text box
// callback ignores it, while the checkbox and selection box callbacks answer with unknownControl.
template <class Control> Control* find(const std::unordered_map<int, Control*>& controls, LONG id) {
    const auto found = controls.find(id);
    return found == controls.end() ? nullptr : found->second;
}

} // namespace

void PropertyPageHandler::setPage(SldWorks::IPropertyManagerPage2* hostPage,
                                  SolidWorksImplementation::Document* pageDocument) {
    // Both pointers pass through gsl::not_null, so a null one is stopped here and not at a later
    // use. The page is held by a COM reference; the document is only borrowed and must outlive its
    // use by this handler.
    page = gsl::not_null<SldWorks::IPropertyManagerPage2*>(hostPage).get();
    document = gsl::not_null<SolidWorksImplementation::Document*>(pageDocument);
}

// Ids count up from 0 and are shared by all kinds of control, so an id given out here stands in at
// most one of the maps.
std::uint32_t PropertyPageHandler::nextControlId() {
    return nextId++;
}

void PropertyPageHandler::place(const std::optional<VerticalExtent>& extent) {
    if (!extent) {
        throw Utils::Failed("Can't get position of the previous control. Next control can't be "
                            "positionied properly");
    }
    // A labelled number box placed at top 0 has its control at 24 and, being 23 high, ends at 47;
    // the next row then starts at 47 + 9 = 56.
    nextTop = nextRowTop(extent->second);
}

std::unique_ptr<TextEdit>
PropertyPageHandler::addTextEdit(SldWorks::IPropertyManagerPage2* hostPage, BSTR caption,
                                 BSTR tip) {
    const auto id = static_cast<int>(nextControlId());
    auto made = std::make_unique<TextEdit>(hostPage, id, caption, tip, leftAlignment, nextTop);
    // Placing comes before registration: if it throws, the new object is destroyed and the map
    // holds no pointer to it. The other add operations keep the same order.
    place(made->getTop());
    textEdits[id] = made.get();
    return made;
}

std::unique_ptr<SelectionBox>
PropertyPageHandler::addSelectionBox(SldWorks::IPropertyManagerPage2* hostPage, BSTR caption,
                                     BSTR tip, LONG color, std::vector<std::int32_t> filters,
                                     std::int32_t mark) {
    const auto id = static_cast<int>(nextControlId());
    // The box receives the document pointer as it is now, which is null until setPage has run.
    auto made =
        std::make_unique<SelectionBox>(hostPage, id, caption, color, tip, std::move(filters), mark,
                                       document, leftAlignment, nextTop);
    place(made->getTop());
    selectionBoxes[id] = made.get();
    return made;
}

std::unique_ptr<NumberBox>
PropertyPageHandler::addNumberBox(SldWorks::IPropertyManagerPage2* hostPage, BSTR caption, BSTR tip,
                                  std::uint32_t unitKind) {
    const auto id = static_cast<int>(nextControlId());
    auto made =
        std::make_unique<NumberBox>(hostPage, id, caption, tip, unitKind, leftAlignment, nextTop);
    place(made->getTop());
    numberBoxes[id] = made.get();
    return made;
}

std::unique_ptr<Checkbox>
PropertyPageHandler::addCheckbox(SldWorks::IPropertyManagerPage2* hostPage, BSTR caption,
                                 BSTR tip) {
    const auto id = static_cast<int>(nextControlId());
    auto made = std::make_unique<Checkbox>(hostPage, id, caption, tip, leftAlignment, nextTop);
    place(made->getVerticalExtent());
    checkboxes[id] = made.get();
    return made;
}

void PropertyPageHandler::showMessage(BSTR caption, BSTR text) {
    const gsl::not_null<SldWorks::IPropertyManagerPage2*> target(page.p);
    // SysStringLen gives 0 for a null BSTR, so null and empty strings both count as no text. The
    // area is hidden only when both are empty; a caption alone still shows it.
    const LONG visibility = SysStringLen(caption) == 0 && SysStringLen(text) == 0
                                ? SldWorks::swMessageBoxHidden
                                : SldWorks::swImportantMessageBox;
    VARIANT_BOOL shown = VARIANT_FALSE;
    throwIfFailed(target->SetMessage3(text, visibility, messageExpanded, caption, &shown),
                  "Failed to display message in the Property Page.");
}

void PropertyPageHandler::updateMessage(const std::string& reason) {
    // Any combined status other than Valid brings up the error, so a reason passed while all rules
    // hold is dropped.
    if (validator.combinedStatus() == CadAbstractionLayer::ValidityStatus::Valid) {
        showMessage(nullptr, nullptr);
    } else if (reason.empty()) {
        showMessage(errorCaption, errorsNotCorrectedText);
    } else {
        // The joined string is a temporary that lives until showMessage returns.
        showMessage(errorCaption, toBSTR(toUtf8(errorsNotCorrectedText) + " " + reason));
    }
}

HRESULT PropertyPageHandler::AfterActivation() {
    return answerHost("AfterActivation", [&] {
        // The boxes report first, so that the reset of rules and message in fillControls comes
        // after their signals.
        for (const auto& [id, box] : selectionBoxes) {
            box->emitChanged();
        }
        fillControls();
        return S_OK;
    });
}

HRESULT PropertyPageHandler::OnClose(LONG Reason) {
    return answerHost("OnClose", [&] {
        // The values are collected only on a confirming close. For any other reason the test stops
        // at its first half, nothing is validated and the page may close.
        if (Reason == SldWorks::swPropertyManagerPageClose_Okay && !collectValues()) {
            return S_FALSE;
        }
        return S_OK;
    });
}

HRESULT PropertyPageHandler::AfterClose() {
    return answerHost("AfterClose", [&] {
        // This runs after a cancelled close too, and the reason is not known here, so the concrete
        // page must itself tell whether values were kept.
        applyValues();
        return S_OK;
    });
}

HRESULT PropertyPageHandler::OnHelp(VARIANT_BOOL* retval) {
    if (retval != nullptr) {
        *retval = VARIANT_TRUE;
    }
    CComBSTR address;
    address.LoadString(helpAddressResource());
    // A null verb asks the shell for the default action on the address.
    ShellExecuteW(nullptr, nullptr, address, nullptr, nullptr, SW_SHOW);
    return S_OK;
}

// This and the other callbacks answering E_NOTIMPL do nothing that could throw, so they return
// directly without answerHost.
HRESULT PropertyPageHandler::OnPreviousPage(VARIANT_BOOL*) {
    return E_NOTIMPL;
}
HRESULT PropertyPageHandler::OnNextPage(VARIANT_BOOL*) {
    return E_NOTIMPL;
}
HRESULT PropertyPageHandler::OnPreview(VARIANT_BOOL*) {
    return E_NOTIMPL;
}
HRESULT PropertyPageHandler::OnWhatsNew() {
    return E_NOTIMPL;
}
HRESULT PropertyPageHandler::OnUndo() {
    return E_NOTIMPL;
}
HRESULT PropertyPageHandler::OnRedo() {
    return E_NOTIMPL;
}

HRESULT PropertyPageHandler::OnTabClicked(LONG, VARIANT_BOOL*) {
    return answerHost("OnTabClicked", [&] {
        tabClicked();
        return S_OK;
    });
}

HRESULT PropertyPageHandler::OnGroupExpand(LONG, VARIANT_BOOL) {
    return E_NOTIMPL;
}
HRESULT PropertyPageHandler::OnGroupCheck(LONG, VARIANT_BOOL) {
    return E_NOTIMPL;
}

HRESULT PropertyPageHandler::OnCheckboxCheck(LONG Id, VARIANT_BOOL Checked) {
    return answerHost("OnCheckboxCheck", [&] {
        Checkbox* box = find(checkboxes, Id);
        if (box == nullptr) {
            return unknownControl;
        }
        // VARIANT_TRUE is -1, not 1, so the flag is compared with zero.
        box->setValue(Checked != 0);
        return S_OK;
    });
}

HRESULT PropertyPageHandler::OnOptionCheck(LONG) {
    return E_NOTIMPL;
}

HRESULT PropertyPageHandler::OnButtonPress(LONG) {
    return answerHost("OnButtonPress", [] { return S_OK; });
}

// The text sent by the host is not passed on; whoever reacts to the change has to read the box.
HRESULT PropertyPageHandler::OnTextboxChanged(LONG Id, BSTR) {
    return answerHost("OnTextboxChanged", [&] {
        if (TextEdit* box = find(textEdits, Id)) {
            box->emitChanged();
        }
        return S_OK;
    });
}

// Accepted without any action: no rule is told of the change, and the current number is fetched
// through NumberBox::getValue when it is needed.
HRESULT PropertyPageHandler::OnNumberboxChanged(LONG, double) {
    return answerHost("OnNumberboxChanged", [] { return S_OK; });
}

HRESULT PropertyPageHandler::OnComboboxEditChanged(LONG, BSTR) {
    return E_NOTIMPL;
}
HRESULT PropertyPageHandler::OnComboboxSelectionChanged(LONG, LONG) {
    return E_NOTIMPL;
}
HRESULT PropertyPageHandler::OnListboxSelectionChanged(LONG, LONG) {
    return E_NOTIMPL;
}
HRESULT PropertyPageHandler::OnSelectionboxFocusChanged(LONG) {
    return E_NOTIMPL;
}

// Only the fact of a change is passed on; the count from the host is not used.
HRESULT PropertyPageHandler::OnSelectionboxListChanged(LONG Id, LONG) {
    return answerHost("OnSelectionboxListChanged", [&] {
        SelectionBox* box = find(selectionBoxes, Id);
        if (box == nullptr) {
            return unknownControl;
        }
        box->emitChanged();
        return S_OK;
    });
}

HRESULT PropertyPageHandler::OnSelectionboxCalloutCreated(LONG) {
    return E_NOTIMPL;
}
HRESULT PropertyPageHandler::OnSelectionboxCalloutDestroyed(LONG) {
    return E_NOTIMPL;
}

HRESULT PropertyPageHandler::OnSubmitSelection(LONG Id, IDispatch* Selection, LONG, BSTR*,
                                               VARIANT_BOOL* retval) {
    return answerHost("OnSubmitSelection", [&] {
        // This test has to come first, because the paths below write their answer through the
        // pointer.
        if (retval == nullptr) {
            return E_POINTER;
        }
        if (Selection == nullptr) {
            *retval = VARIANT_FALSE;
            return S_OK;
        }
        *retval = VARIANT_TRUE;
        SelectionBox* box = find(selectionBoxes, Id);
        if (box == nullptr) {
            return unknownControl;
        }
        *retval = box->acceptSelection(Selection);
        return S_OK;
    });
}

HRESULT PropertyPageHandler::OnActiveXControlCreated(LONG, VARIANT_BOOL, LONG*) {
    return E_NOTIMPL;
}
HRESULT PropertyPageHandler::OnSliderPositionChanged(LONG, double) {
    return E_NOTIMPL;
}
HRESULT PropertyPageHandler::OnSliderTrackingCompleted(LONG, double) {
    return E_NOTIMPL;
}
HRESULT PropertyPageHandler::OnKeystroke(LONG, LONG, LONG, LONG, VARIANT_BOOL*) {
    return E_NOTIMPL;
}
HRESULT PropertyPageHandler::OnPopupMenuItem(LONG) {
    return E_NOTIMPL;
}
HRESULT PropertyPageHandler::OnPopupMenuItemUpdate(LONG, LONG*) {
    return E_NOTIMPL;
}
HRESULT PropertyPageHandler::OnGainedFocus(LONG) {
    return E_NOTIMPL;
}
HRESULT PropertyPageHandler::OnLostFocus(LONG) {
    return E_NOTIMPL;
}
HRESULT PropertyPageHandler::OnListboxRMBUp(LONG, LONG, LONG) {
    return E_NOTIMPL;
}

// Needs no answerHost of its own, since the call it forwards to already has one.
HRESULT PropertyPageHandler::OnNumberBoxTrackingCompleted(LONG Id, double Value) {
    return OnNumberboxChanged(Id, Value);
}

} // namespace Ui::Details
