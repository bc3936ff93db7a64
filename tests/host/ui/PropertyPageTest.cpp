/*
 * Tests property pages from both sides: the add-in's, which builds a page and its controls through
 * COM, and the user's, simulated by calls such as typeText, pick and pressOK. A PageShelf creates
 * the pages and tracks the open one, and user input goes through the page to the control and on to
 * a RecordingPageHandler that logs calls and gives scripted answers. Two hooks on the shelf stand
 * in for the document's selection list. Pages must be shown before they take input, and showing
 * logs AfterActivation, which several tests clear first.
 */
#include "ui/PropertyPage.h"
#include "RecordingPageHandler.h"

#include <atl/ComBSTR.h>
#include <atl/ComPtr.h>
#include <sldworks/Constants.h>

#include <gtest/gtest.h>

using namespace swhost;
using namespace swhost::ui;
using namespace SldWorks;

namespace {

class PropertyPageTest : public ::testing::Test {
protected:
    // The page lives as long as its entry in pages, so the returned reference dangles once that
    // vector is cleared. The error value starts at -1 to prove that creation writes the 0.
    PropertyPage& makePage(RecordingPageHandler& pageHandler) {
        CComPtr<IDispatch> made;
        LONG errors = -1;
        EXPECT_EQ(shelf->create(CComBSTR(u"Toolpath"), 7, &pageHandler, &errors, &made), S_OK);
        EXPECT_EQ(errors, 0);
        pages.push_back(queryPage(made));
        return *static_cast<PropertyPage*>(pages.back().p);
    }
    static CComPtr<IPropertyManagerPage2> queryPage(IDispatch* made) {
        CComPtr<IPropertyManagerPage2> page;
        made->QueryInterface(com::iidOf<IPropertyManagerPage2>(), reinterpret_cast<void**>(&page));
        return page;
    }
    // Returns the newest entry of the page's controls, relying on AddControl2 to append. The
    // interface pointer obtained here is dropped on return, so the reference is good only while
    // the page keeps the control.
    PageControl& add(PropertyPage& page, LONG id, short type, LONG options = 2) {
        CComPtr<IDispatch> control;
        EXPECT_EQ(page.AddControl2(id, type, CComBSTR(u"Caption"), 1, options, CComBSTR(u"Tip"),
                                   &control),
                  S_OK);
        return *page.controls().back();
    }
    // The filter list goes over as a count and a pointer, hence the split of the vector. With a
    // single entity allowed, a later pick replaces the earlier one instead of joining it.
    PageControl& addBox(PropertyPage& page, LONG id, LONG mark, std::vector<LONG> filters) {
        PageControl& box = add(page, id, swControlType_Selectionbox);
        box.ISetSelectionFilters(static_cast<short>(filters.size()), filters.data());
        box.put_Mark(mark);
        box.put_SingleEntityOnly(VARIANT_TRUE);
        return box;
    }
    // The document's side of the boxes: its selection list, which a pick replaces by mark.
    void attachDocument() {
        // Logs the pick and then rebuilds the list without the entries of that mark. With {64: a,
        // 128: b}, picking c under 64 gives {128: b, 64: c}; a null object removes a and adds
        // nothing.
        shelf->selectInDocument = [this](LONG mark, IDispatch* object) {
            picks.emplace_back(mark, object);
            std::vector<std::pair<LONG, CComPtr<IDispatch>>> kept;
            for (const auto& entry : documentSelection) {
                if (entry.first != mark) {
                    kept.push_back(entry);
                }
            }
            documentSelection.swap(kept);
            if (object != nullptr) {
                documentSelection.emplace_back(mark, object);
            }
        };
        // Answers with plain pointers; the references that keep the objects alive are those in
        // documentSelection.
        shelf->selectedInDocument = [this](LONG mark) {
            std::vector<IDispatch*> objects;
            for (const auto& [entryMark, object] : documentSelection) {
                if (entryMark == mark) {
                    objects.push_back(object);
                }
            }
            return objects;
        };
    }
    // For pages expected to open. A test that expects a refusal calls Show2 itself, because a
    // refused page also answers S_OK and differs only in the error value.
    void show(PropertyPage& page) {
        LONG errors = -1;
        EXPECT_EQ(page.Show2(0, &errors), S_OK);
        EXPECT_EQ(errors, 0);
    }

    std::shared_ptr<Session> session = std::make_shared<Session>();
    std::shared_ptr<PageShelf> shelf = std::make_shared<PageShelf>(session);
    // Declared above pages so that it is destroyed after them: a page holds no reference to its
    // handler, so the handler has to outlive the page.
    RecordingPageHandler handler;
    std::vector<CComPtr<IPropertyManagerPage2>> pages;
    std::vector<std::pair<LONG, CComPtr<IDispatch>>> documentSelection;
    // What the boxes put into the document, in order (null: the box was emptied).
    std::vector<std::pair<LONG, IDispatch*>> picks;
};

// Something to pick: any host object will do.
class Pickable final : public ComObject<IPropertyManagerPageControl> {
public:
    using ComObject::ComObject;
    // The selection tests compare picks by object identity alone, so the members need no working
    // answers.
    const char* kind() const override { return "Pickable"; }
    HRESULT get_Visible(VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT put_Visible(VARIANT_BOOL) override { return E_NOTIMPL; }
    HRESULT get_BackgroundColor(LONG*) override { return E_NOTIMPL; }
    HRESULT put_BackgroundColor(LONG) override { return E_NOTIMPL; }
    HRESULT get_Top(USHORT*) override { return E_NOTIMPL; }
    HRESULT put_Top(USHORT) override { return E_NOTIMPL; }
};

} // namespace

TEST_F(PropertyPageTest, CreationNeedsAHandlerThatAnswersThePageHandlerInterface) {
    // A Pickable is a valid IDispatch that does not answer the page handler interface, so creation
    // fails on the interface and not on a null pointer.
    CComPtr<IDispatch> notAHandler(new Pickable(session));
    CComPtr<IDispatch> page;
    LONG errors = 0;
    EXPECT_EQ(shelf->create(CComBSTR(u"Toolpath"), 7, notAHandler, &errors, &page), E_INVALIDARG);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(page, nullptr);

    PropertyPage& made = makePage(handler);
    EXPECT_EQ(made.title(), u"Toolpath");
    EXPECT_EQ(made.options(), 7);
    EXPECT_FALSE(made.isOpen());
}

// Adds one control of each type and queries it for each of the specific interfaces. The common
// control interface must be there every time, a specific one only for the matching type, so that a
// caller can tell the type by asking.
TEST_F(PropertyPageTest, EachControlAnswersTheInterfaceOfItsOwnTypeOnly) {
    struct Row {
        short type;
        std::vector<bool> answers; // textbox, selection box, number box, check box
    };
    const std::vector<Row> rows = {
        {swControlType_Label, {false, false, false, false}},
        {swControlType_Textbox, {true, false, false, false}},
        {swControlType_Selectionbox, {false, true, false, false}},
        {swControlType_Numberbox, {false, false, true, false}},
        {swControlType_Checkbox, {false, false, false, true}},
    };
    // The order must match the columns of Row::answers, since both are read with the same index.
    const std::vector<IID> specific = {
        com::iidOf<IPropertyManagerPageTextbox>(), com::iidOf<IPropertyManagerPageSelectionbox>(),
        com::iidOf<IPropertyManagerPageNumberbox>(), com::iidOf<IPropertyManagerPageCheckbox>()};
    PropertyPage& page = makePage(handler);
    for (const Row& row : rows) {
        CComPtr<IDispatch> control;
        // Every control gets id 0 and null strings, which the page accepts: neither a unique id
        // nor a caption is required to add one.
        ASSERT_EQ(page.AddControl2(0, row.type, nullptr, 1, 2, nullptr, &control), S_OK);
        CComPtr<IPropertyManagerPageControl> common;
        EXPECT_EQ(control->QueryInterface(com::iidOf<IPropertyManagerPageControl>(),
                                          reinterpret_cast<void**>(&common)),
                  S_OK);
        for (std::size_t i = 0; i < specific.size(); ++i) {
            CComPtr<IUnknown> answer;
            const HRESULT hr =
                control->QueryInterface(specific[i], reinterpret_cast<void**>(&answer));
            EXPECT_EQ(hr == S_OK, row.answers[i]) << "type " << row.type << ", interface " << i;
        }
    }
    CComPtr<IDispatch> none;
    // A type that the page does not offer is refused, and the output pointer stays null.
    EXPECT_EQ(page.AddControl2(0, 3, nullptr, 1, 2, nullptr, &none), E_INVALIDARG);
    EXPECT_EQ(none, nullptr);
}

TEST_F(PropertyPageTest, ControlsGiveBackWhatWasSetOnThem) {
    PropertyPage& page = makePage(handler);
    // Visibility follows from the options given at creation: without the visible flag the control
    // starts hidden.
    PageControl& hidden = add(page, 0, swControlType_Textbox, swControlOptions_Enabled);
    PageControl& shown =
        add(page, 1, swControlType_Numberbox, swControlOptions_Enabled | swControlOptions_Visible);
    EXPECT_FALSE(hidden.visible());
    EXPECT_TRUE(shown.visible());
    EXPECT_EQ(hidden.settings().caption, u"Caption");
    EXPECT_EQ(hidden.settings().tip, u"Tip");

    USHORT top = 0;
    EXPECT_EQ(hidden.get_Top(&top), S_OK);
    // Until put_Top is called the position reads as the notPlaced marker, not as a real
    // coordinate.
    EXPECT_EQ(top, PageControl::notPlaced);
    hidden.put_Top(24);
    hidden.get_Top(&top);
    EXPECT_EQ(top, 24);

    hidden.put_BackgroundColor(0x7272FA);
    EXPECT_EQ(hidden.backgroundColor(), 0x7272FA);

    hidden.put_Style(1);
    hidden.put_Text(CComBSTR(u"Path 1"));
    CComBSTR text;
    EXPECT_EQ(hidden.get_Text(&text), S_OK);
    EXPECT_EQ(com::WString(text, text.Length()), u"Path 1");
    EXPECT_EQ(hidden.style(), 1);

    shown.SetRange(swNumberBox_Length, -1e6, 1e6, 0.01, VARIANT_TRUE);
    shown.put_Value(0.25);
    double value = 0;
    shown.get_Value(&value);
    EXPECT_EQ(value, 0.25);
    EXPECT_EQ(shown.range().units, swNumberBox_Length);
    EXPECT_EQ(shown.range().increment, 0.01);
    EXPECT_TRUE(shown.range().inclusive);

    PageControl& box = addBox(page, 2, 64, {9});
    box.SetSelectionColor(1, 106);
    EXPECT_TRUE(box.usesSelectionColor());
    EXPECT_EQ(box.selectionColor(), 106);
    EXPECT_EQ(box.filters(), std::vector<LONG>{9});
    EXPECT_EQ(box.mark(), 64);
    EXPECT_TRUE(box.singleEntityOnly());

    PageControl& check = add(page, 3, swControlType_Checkbox);
    // Starts as true, so the false read next must have been written by the getter; a new check box
    // is unchecked.
    VARIANT_BOOL checked = VARIANT_TRUE;
    check.get_Checked(&checked);
    EXPECT_EQ(checked, VARIANT_FALSE);
    check.put_Checked(VARIANT_TRUE);
    check.get_Checked(&checked);
    EXPECT_EQ(checked, VARIANT_TRUE);
}

// While one page is open the shelf turns down a second one. The refused page stays closed and its
// handler hears nothing, not even the activation.
TEST_F(PropertyPageTest, ShowingCallsAfterActivationAndOnlyOnePageOfADocumentIsOpen) {
    RecordingPageHandler other;
    PropertyPage& first = makePage(handler);
    PropertyPage& second = makePage(other);
    show(first);
    EXPECT_TRUE(first.isOpen());
    EXPECT_EQ(shelf->openPage(), &first);
    EXPECT_EQ(handler.calls, std::vector<std::string>{"AfterActivation"});

    LONG errors = 0;
    // The refusal is not a failure code: the call answers S_OK and only the error value, 1, tells
    // that the page did not open.
    EXPECT_EQ(second.Show2(0, &errors), S_OK);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(second.isOpen());
    EXPECT_TRUE(other.calls.empty());
}

TEST_F(PropertyPageTest, AnAnswerOtherThanOkToOnCloseKeepsThePageOpen) {
    PropertyPage& page = makePage(handler);
    show(page);
    // S_FALSE counts as success for the SUCCEEDED macro, yet it must keep the page open just as
    // E_FAIL does: only S_OK lets it close.
    handler.answers["OnClose"] = S_FALSE;
    EXPECT_EQ(page.pressOK(), S_FALSE);
    EXPECT_TRUE(page.isOpen());
    handler.answers["OnClose"] = E_FAIL;
    EXPECT_EQ(page.pressCancel(), E_FAIL);
    EXPECT_TRUE(page.isOpen());

    handler.answers.erase("OnClose");
    // By the time AfterClose runs the page is already closed, so its failure is passed back to the
    // caller but cannot undo the closing.
    handler.answers["AfterClose"] = E_FAIL;
    bool openDuringAfterClose = true;
    // Samples the page's state from inside the callback. The variable starts as true, so it turns
    // false only if AfterClose was called with the page closed.
    handler.during = [&](const std::string& call) {
        if (call == "AfterClose") {
            openDuringAfterClose = page.isOpen();
        }
    };
    EXPECT_EQ(page.pressOK(), E_FAIL);
    EXPECT_FALSE(page.isOpen());
    EXPECT_FALSE(openDuringAfterClose);
    // OnClose carries the reason, 1 for OK and 2 for Cancel. The two refused attempts are not
    // followed by AfterClose; the third is.
    EXPECT_EQ(handler.calls, (std::vector<std::string>{"AfterActivation", "OnClose(1)",
                                                       "OnClose(2)", "OnClose(1)", "AfterClose"}));
    // A page that is not open has nothing to confirm, so the button answers an error. Closing is
    // not final, though: the same page can be shown again below.
    EXPECT_EQ(page.pressOK(), E_UNEXPECTED);

    show(page);
    EXPECT_TRUE(page.isOpen());
}

TEST_F(PropertyPageTest, UserInputChangesTheControlBeforeTheHandlerHearsOfIt) {
    PropertyPage& page = makePage(handler);
    PageControl& name = add(page, 0, swControlType_Textbox);
    PageControl& check = add(page, 1, swControlType_Checkbox);
    PageControl& number = add(page, 2, swControlType_Numberbox);
    show(page);
    handler.calls.clear();
    com::WString textSeen;
    // Reads the text box while the handler is being called, which proves that the new text is in
    // place before the notification and not merely after it.
    handler.during = [&](const std::string&) { textSeen = name.text(); };

    EXPECT_EQ(page.typeText(0, u"Path"), S_OK);
    EXPECT_EQ(textSeen, u"Path");
    // The handler's failure comes back as the result of toggle, but the check mark stays: the
    // answer does not roll the input back.
    handler.answers["OnCheckboxCheck"] = static_cast<HRESULT>(0x8007139F);
    EXPECT_EQ(page.toggle(1, true), static_cast<HRESULT>(0x8007139F));
    EXPECT_TRUE(check.checked());
    EXPECT_EQ(page.enterNumber(2, 0.5), S_OK);
    EXPECT_EQ(number.value(), 0.5);
    EXPECT_EQ(page.pressHelp(), S_OK);
    EXPECT_EQ(page.clickTab(4), S_OK);
    // The text box reports the length of its text, 4 for "Path", and the check box reports
    // VARIANT_TRUE, which is -1.
    EXPECT_EQ(handler.calls, (std::vector<std::string>{
                                 "OnTextboxChanged(0,4)", "OnCheckboxCheck(1,-1)",
                                 "OnNumberboxChanged(2,0.500000)", "OnHelp", "OnTabClicked(4)"}));
    // The failure from the check box is gone by now, because later callbacks have answered since.
    EXPECT_EQ(page.lastAnswer(), S_OK);
    // Id 1 exists but is the check box; input of the wrong kind is refused.
    EXPECT_EQ(page.typeText(1, u"not a text box"), E_INVALIDARG);
}

// Within the range SetRange gave, its limits included only when it said inclusive; a number
// outside leaves the box as it was and calls nothing.
TEST_F(PropertyPageTest, ANumberBoxTakesOnlyNumbersWithinTheRangeItWasGiven) {
    PropertyPage& page = makePage(handler);
    PageControl& number = add(page, 2, swControlType_Numberbox);
    show(page);
    EXPECT_EQ(page.enterNumber(2, -1e300), S_OK) << "any number before a range is given";
    ASSERT_EQ(number.SetRange(3, 1e-5, 1e6, 0.01, VARIANT_TRUE), S_OK);
    ASSERT_EQ(page.enterNumber(2, 0.5), S_OK);
    handler.calls.clear();

    // The values sit close to the limits as well as far off: 9.99e-6 is just under 1e-5, and
    // 1000000.5 just over 1e6.
    for (const double outside : {9.99e-6, 0.0, -1.0, 1000000.5}) {
        EXPECT_EQ(page.enterNumber(2, outside), E_INVALIDARG) << outside;
    }
    EXPECT_EQ(number.value(), 0.5);
    EXPECT_TRUE(handler.calls.empty());
    EXPECT_EQ(page.enterNumber(2, 1e-5), S_OK);
    EXPECT_EQ(page.enterNumber(2, 1e6), S_OK);

    // Narrowing the range does not touch the number already held. The box has 1e6 from before,
    // which is now an excluded limit, and still has it after the two refused entries.
    ASSERT_EQ(number.SetRange(3, 1e-5, 1e6, 0.01, VARIANT_FALSE), S_OK);
    EXPECT_EQ(page.enterNumber(2, 1e6), E_INVALIDARG);
    EXPECT_EQ(page.enterNumber(2, 1e-5), E_INVALIDARG);
    EXPECT_EQ(number.value(), 1e6);
}

TEST_F(PropertyPageTest, APickPassesTheFiltersAndTheHandlerBeforeItEntersTheBoxAndDocument) {
    PropertyPage& page = makePage(handler);
    PageControl& box = addBox(page, 0, 64, {swSelSKETCHES});
    attachDocument();
    show(page);
    handler.calls.clear();
    CComPtr<IDispatch> first(new Pickable(session));
    CComPtr<IDispatch> second(new Pickable(session));

    // The filter comes first: an object of a type not in the box's list is turned away with
    // S_FALSE, and the handler is not asked.
    EXPECT_EQ(page.pick(0, first, swSelCOORDSYS), S_FALSE);
    EXPECT_TRUE(handler.calls.empty());

    handler.acceptSelections = false;
    // When the handler declines, pick still answers S_OK, so the caller has to look at the box to
    // learn that nothing went in.
    EXPECT_EQ(page.pick(0, first, swSelSKETCHES), S_OK);
    EXPECT_TRUE(box.selection().empty());

    handler.acceptSelections = true;
    EXPECT_EQ(page.pick(0, first, swSelSKETCHES), S_OK);
    // The box takes a single entity, so the second pick pushes out the first and the size stays 1.
    EXPECT_EQ(page.pick(0, second, swSelSKETCHES), S_OK);
    ASSERT_EQ(box.selection().size(), 1u);
    EXPECT_EQ(box.selection().front(), second);

    EXPECT_EQ(page.clearBox(0), S_OK);
    EXPECT_TRUE(box.selection().empty());
    // The first submission is the declined one and has no list change after it. Each accepted pick
    // logs a submission and then a change with the new count, 1; clearing logs only a change with
    // count 0.
    EXPECT_EQ(handler.calls,
              (std::vector<std::string>{"OnSubmitSelection(0,9)", "OnSubmitSelection(0,9)",
                                        "OnSelectionboxListChanged(0,1)", "OnSubmitSelection(0,9)",
                                        "OnSelectionboxListChanged(0,1)",
                                        "OnSelectionboxListChanged(0,0)"}));
    // The document hears only of what entered the box: the filtered and the declined picks are
    // absent, and clearing arrives as a null object under mark 64.
    EXPECT_EQ(picks, (std::vector<std::pair<LONG, IDispatch*>>{
                         {64, first.p}, {64, second.p}, {64, nullptr}}));
}

TEST_F(PropertyPageTest, TheBoxesShowTheDocumentsSelectionByMarkAndReportEachChange) {
    PropertyPage& page = makePage(handler);
    PageControl& sketchBox = addBox(page, 0, 64, {swSelSKETCHES});
    PageControl& pointBox = addBox(page, 1, 128, {swSelEXTSKETCHPOINTS});
    attachDocument();
    CComPtr<IDispatch> sketch(new Pickable(session));
    CComPtr<IDispatch> point(new Pickable(session));
    // Written straight into the list, as if the user had selected in the document and not through
    // a box. The shelf learns of such a change only when showDocumentSelection is called.
    documentSelection.emplace_back(64, sketch);
    shelf->showDocumentSelection();
    EXPECT_TRUE(sketchBox.selection().empty()) << "no page is open";

    // A page opens showing what is selected, without reports of its own.
    show(page);
    EXPECT_EQ(sketchBox.selection().size(), 1u);
    EXPECT_EQ(handler.calls, (std::vector<std::string>{"AfterActivation"}));
    handler.calls.clear();

    // No box has mark 32, so this entry appears nowhere, while the same object under 128 goes to
    // the point box.
    documentSelection.emplace_back(32, point);
    documentSelection.emplace_back(128, point);
    shelf->showDocumentSelection();
    EXPECT_EQ(pointBox.selection().size(), 1u);
    documentSelection.clear();
    shelf->showDocumentSelection();
    // The repeated call finds the boxes already empty and reports nothing, so the log holds one
    // report per actual change. The sketch box was likewise silent when only the point box gained
    // an entry.
    shelf->showDocumentSelection();
    EXPECT_TRUE(sketchBox.selection().empty());
    EXPECT_TRUE(pointBox.selection().empty());
    EXPECT_EQ(handler.calls, (std::vector<std::string>{"OnSelectionboxListChanged(1,1)",
                                                       "OnSelectionboxListChanged(0,0)",
                                                       "OnSelectionboxListChanged(1,0)"}));
}

TEST_F(PropertyPageTest, ADocumentThatClosesClosesItsOpenPageWithoutValues) {
    PropertyPage& page = makePage(handler);
    show(page);
    handler.calls.clear();
    // Scripted to refuse, which would keep the page open if a button were pressed. When the
    // document goes away the answer is not heeded: the page closes with reason 3 and AfterClose
    // still follows.
    handler.answers["OnClose"] = S_FALSE;
    shelf->closeWithDocument();
    EXPECT_FALSE(page.isOpen());
    EXPECT_EQ(handler.calls, (std::vector<std::string>{"OnClose(3)", "AfterClose"}));
}

TEST_F(PropertyPageTest, APageDoesNotKeepItsHandlerAndGoesWithItsLastReference) {
    // Taken before any page exists, so that the count afterwards shows whether the page and its
    // control are both gone.
    const std::size_t before = session->ledger.liveCount();
    {
        PropertyPage& page = makePage(handler);
        add(page, 0, swControlType_Textbox);
        show(page);
        EXPECT_EQ(handler.references, 0u);
        // Drops the last reference while the page is still open. The page variable dangles from
        // here on and must not be used.
        pages.clear();
    }
    EXPECT_EQ(session->ledger.liveCount(), before);
    // Being open does not keep a page alive, so the shelf must forget it when it is destroyed or
    // it would hand out a dead pointer.
    EXPECT_EQ(shelf->openPage(), nullptr);
}
