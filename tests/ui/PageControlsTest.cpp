/*
 * Builds text, selection, number and check boxes on a page of the simulated host and compares what
 * the host recorded with what the controls report. A control is made in one of two ways: the
 * factories below construct it directly with id 0 and a given row, while the handler's add
 * functions hand out ids and rows one after another. Results are read from the host's side through
 * hostControl and labelOf as well as from the control's own getters. Failures are provoked by
 * injecting faults into named host methods before the call under test, and leftover faults have to
 * be cleared before later host calls.
 */
#include "PageFixture.h"

#include "ui/Checkbox.h"
#include "ui/NumberBox.h"
#include "ui/SelectionBox.h"
#include "ui/TextEdit.h"
#include "utils/Exceptions.h"

#include <atl/ComBSTR.h>
#include <com/HResult.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using swhost::Fault;
using Ui::Details::VerticalExtent;

namespace {

using TestSupport::invalidLook;
using TestSupport::windowColor;
// What a new label shows.
constexpr LONG faceColor = 0xF0F0F0;

// Constructs controls without the handler, so they share id 0 and hostControl(0) and labelOf(0)
// find a single one. A test that needs several distinct ids on one page has to use the handler's
// add functions instead. The document goes in as a raw pointer that the fixture owns for the
// length of the test.
class PageControls : public PageFixture {
protected:
    // The top is the row of the whole block. With a caption the label takes that row and the box
    // stands 24 below it; with an empty caption there is no label and the box takes the row
    // itself. An empty optional leaves the control without an extent to report.
    std::unique_ptr<Ui::TextEdit> textEdit(const char16_t* caption = u"Name",
                                           std::optional<std::uint16_t> top = 0) {
        return std::make_unique<Ui::TextEdit>(page.p, 0, CComBSTR(caption), CComBSTR(u"Tip"), 1,
                                              top);
    }
    // 104 becomes the selection colour and 32 the mark under which the document keeps the picks.
    // The filter list must hold at least one entry, or the constructor throws.
    std::unique_ptr<Ui::SelectionBox> selectionBox(std::vector<std::int32_t> filters = {61}) {
        return std::make_unique<Ui::SelectionBox>(page.p, 0, CComBSTR(u"Part Coordinate System"),
                                                  104, CComBSTR(u"Tip"), std::move(filters), 32,
                                                  document.get(), 1, 0);
    }
    // The unit kind is passed on to the host's range and also picks the step of the box.
    std::unique_ptr<Ui::NumberBox> numberBox(std::uint32_t unitKind = 3) {
        return std::make_unique<Ui::NumberBox>(page.p, 0, CComBSTR(u"Tool Height"),
                                               CComBSTR(u"Tip"), unitKind, 1, 0);
    }
    // The caption goes onto the checkbox itself, so no label is added and the top is the row of
    // the box.
    std::unique_ptr<Ui::Checkbox> checkbox(std::optional<std::uint16_t> top = 100) {
        return std::make_unique<Ui::Checkbox>(page.p, 0, CComBSTR(u"Flip Travel Direction"),
                                              CComBSTR(u"Tip"), 1, top);
    }
    // Counts the injected put_Visible faults that are still unused, so a falling number means
    // visibility calls were made. The answer has a meaning only after a test has injected such
    // faults.
    int pendingVisibilityCalls() {
        return session().faults.pending("IPropertyManagerPageControl::put_Visible");
    }
};

// The order of these calls fixes both the ids, counted from 0, and the rows, since each control is
// placed below the end of the one before it.
TEST_F(PageControls, CaptionedControlsStandBelowTheirLabelsAndEachRowBelowThePrevious) {
    const auto name = handler->addTextEdit(page, CComBSTR(u"Name"), CComBSTR(u"Set name"));
    const auto system = handler->addSelectionBox(page, CComBSTR(u"Part Coordinate System"),
                                                 CComBSTR(u"Pick"), 104, {61}, 32);
    const auto height =
        handler->addNumberBox(page, CComBSTR(u"Clearance Height"), CComBSTR(u"Height"), 3);
    const auto flip = handler->addCheckbox(page, CComBSTR(u"Flip"), CComBSTR(u"Reverse"));
    const auto last = handler->addTextEdit(page, CComBSTR(u"Last"), CComBSTR(u"Next row"));

    struct Row {
        LONG id;
        short type;
        // Empty for a control that carries its caption itself; the loop then looks for the caption
        // on the control instead of on a label.
        std::optional<USHORT> labelTop;
        USHORT top;
        std::u16string caption;
    };
    // The first label stands at 0 and its box at 24; the box is 19 high and ends at 43. A gap of 9
    // puts the next label at 52 and its box at 76. The checkbox has no label, so it runs from 163
    // to 179, and after the same gap the last label follows at 188.
    const Row rows[] = {
        {0, 5, 0, 24, u"Name"},
        {1, 9, 52, 76, u"Part Coordinate System"},
        {2, 8, 107, 131, u"Clearance Height"},
        {3, 2, std::nullopt, 163, u"Flip"},
        {4, 5, 188, 212, u"Last"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        const swhost::ui::PageControl& control = hostControl(row.id);
        EXPECT_EQ(control.type(), row.type);
        EXPECT_EQ(control.top(), row.top);
        EXPECT_TRUE(control.visible());
        EXPECT_EQ(control.settings().alignment, 1);
        EXPECT_EQ(control.settings().options, 2);
        if (row.labelTop) {
            const swhost::ui::PageControl& label = labelOf(row.id);
            EXPECT_EQ(label.type(), 1);
            // Labels share the id -1, so a label is looked up by the id of the control it belongs
            // to.
            EXPECT_EQ(label.id(), -1);
            EXPECT_EQ(label.top(), *row.labelTop);
            EXPECT_EQ(label.settings().caption, row.caption);
            EXPECT_TRUE(label.settings().tip.empty());
            EXPECT_TRUE(label.visible());
            EXPECT_TRUE(control.settings().caption.empty());
        } else {
            EXPECT_EQ(control.settings().caption, row.caption);
        }
    }
    EXPECT_EQ(hostControl(0).settings().tip, u"Set name");
    // The extent of a captioned control starts at its label and ends at the bottom of the box, 24
    // + 19 = 43.
    EXPECT_EQ(name->getTop(), (VerticalExtent{0, 43}));
    EXPECT_EQ(flip->getVerticalExtent(), (VerticalExtent{163, 179}));
    // Five controls and four labels make nine entries on the host page, while the next id is 5
    // because labels use up none.
    EXPECT_EQ(hostPage().controls().size(), 9u);
    EXPECT_EQ(handler->nextControlId(), 5u);
}

TEST_F(PageControls, AControlWithoutCaptionHasNoLabelAndHidesAlone) {
    const auto box = textEdit(u"", 30);
    ASSERT_EQ(hostPage().controls().size(), 1u);
    EXPECT_EQ(hostControl(0).top(), 30);
    // Without a label the extent starts at the box itself: 30 + 19 = 49.
    EXPECT_EQ(box->getTop(), (VerticalExtent{30, 49}));
    box->hide();
    EXPECT_FALSE(hostControl(0).visible());
    box->show();
    EXPECT_TRUE(hostControl(0).visible());
}

TEST_F(PageControls, HidingACaptionedControlHidesItsLabelToo) {
    const auto box = numberBox();
    // One call has to reach two host controls here, since the host keeps the label as a control of
    // its own.
    box->hide();
    EXPECT_FALSE(hostControl(0).visible());
    EXPECT_FALSE(labelOf(0).visible());
    box->show();
    EXPECT_TRUE(hostControl(0).visible());
    EXPECT_TRUE(labelOf(0).visible());
}

// A missing row gives an empty answer rather than an extent at 0, so callers can tell an unplaced
// control from one at the top of the page.
TEST_F(PageControls, AControlPlacedNowhereReportsNoExtent) {
    EXPECT_EQ(checkbox(std::nullopt)->getVerticalExtent(), std::nullopt);
    EXPECT_EQ(textEdit(u"", std::nullopt)->getTop(), std::nullopt);
}

TEST_F(PageControls, ACheckboxCarriesItsOwnCaptionAndCallsBackAfterEverySet) {
    const auto box = checkbox();
    ASSERT_EQ(hostPage().controls().size(), 1u);
    EXPECT_EQ(hostControl(0).settings().caption, u"Flip Travel Direction");
    EXPECT_EQ(box->getVerticalExtent(), (VerticalExtent{100, 116}));
    std::vector<bool> states;
    // Set before a callback exists. The value is not delivered later, so the recorded states begin
    // with the first set after setCallback.
    box->setValue(true);
    box->setCallback([&](bool checked) { states.push_back(checked); });
    box->setValue(true);
    // Setting the value it already holds calls back again, so a callback must cope with a state
    // that did not change.
    box->setValue(true);
    box->setValue(false);
    EXPECT_EQ(states, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(hostControl(0).checked());
    // Changes the state on the host's side, past the wrapper. getValue sees it because it asks the
    // host instead of remembering the last set.
    hostControl(0).setChecked(true);
    EXPECT_TRUE(box->getValue());
}

TEST_F(PageControls, ANewNumberBoxHoldsZeroInTheWideRange) {
    // The returned pointer is dropped at once. The wrapper is gone after this line, but the host
    // control stays on the page and can be inspected.
    numberBox();
    const swhost::ui::PageControl& box = hostControl(0);
    EXPECT_EQ(box.value(), 0.0);
    EXPECT_EQ(box.range().units, 3);
    EXPECT_EQ(box.range().minimum, -1000000.0);
    EXPECT_EQ(box.range().maximum, 1000000.0);
    EXPECT_EQ(box.range().increment, 0.01);
    EXPECT_TRUE(box.range().inclusive);
}

TEST_F(PageControls, RaisingTheMinimumRaisesALowerValueWhileSetValuePassesAnyValue) {
    const auto box = numberBox();
    // The new box holds 0, which is below 1e-5, so the value is lifted together with the minimum.
    box->setMinimum(1e-5);
    EXPECT_EQ(hostControl(0).value(), 1e-5);
    EXPECT_EQ(hostControl(0).range().minimum, 1e-5);
    // setValue does not compare with the range: -5 goes through although the minimum is 1e-5. A
    // caller that needs the limit kept has to check it before the call.
    box->setValue(-5.0);
    EXPECT_EQ(box->getValue(), -5.0);
    box->setValue(3.0);
    // 3 already lies above the new minimum of 2 and stays as it is.
    box->setMinimum(2.0);
    EXPECT_EQ(hostControl(0).value(), 3.0);
    // 2e6 is above the maximum, so the minimum is cut to 1000000 and the value rises from 3 to the
    // same number. The maximum does not move, which leaves a range of a single value.
    box->setMinimum(2e6);
    EXPECT_EQ(hostControl(0).range().minimum, 1000000.0);
    EXPECT_EQ(hostControl(0).value(), 1000000.0);
    EXPECT_EQ(hostControl(0).range().maximum, 1000000.0);
}

TEST_F(PageControls, TheRangeStepFollowsTheUnitKind) {
    // Kind 3 steps by 0.01 and kind 4 by pi/180; kinds 0 and 7 both get the step of 1.
    const std::pair<std::uint32_t, double> rows[] = {
        {3, 0.01}, {4, 0.017453292519943295}, {0, 1.0}, {7, 1.0}};
    for (const auto& [unitKind, increment] : rows) {
        SCOPED_TRACE(unitKind);
        auto box = numberBox(unitKind);
        // The boxes of this loop share id 0, so the newest is taken from the end of the page's
        // list. That entry is the box and not its label, because the label is added first.
        const swhost::ui::PageControl& made = *hostPage().controls().back();
        EXPECT_EQ(made.range().units, static_cast<LONG>(unitKind));
        EXPECT_EQ(made.range().increment, increment);
    }
}

TEST_F(PageControls, ATextBoxKeepsUtf8TextAndFiresOnEverySet) {
    const auto box = textEdit();
    EXPECT_EQ(hostControl(0).style(), 1);
    int fired = 0;
    box->connect([&](Ui::Details::IDataSource& source) {
        EXPECT_EQ(&source, box.get());
        ++fired;
    });
    // The umlaut takes two bytes in UTF-8 but one unit in UTF-16, so copying the text byte by byte
    // would fail here.
    box->setValue("Fräse 1");
    EXPECT_EQ(hostControl(0).text(), u"Fräse 1");
    EXPECT_EQ(box->value(), "Fräse 1");
    // The same text fires again, since the new text is not compared with the old. A slot that sets
    // its own box without a condition would therefore call itself endlessly.
    box->setValue("Fräse 1");
    EXPECT_EQ(fired, 2);
    box->setValue("");
    EXPECT_EQ(box->value(), "");
}

TEST_F(PageControls, SlotsRunInTheOrderTheyWereConnected) {
    const auto box = textEdit();
    std::string order;
    box->connect([&](Ui::Details::IDataSource&) { order += "a"; });
    box->connect([&](Ui::Details::IDataSource&) { order += "b"; });
    // Fires the slots without touching the text.
    box->emitChanged();
    EXPECT_EQ(order, "ab");
}

TEST_F(PageControls, ATextBoxShowsTheInvalidLookOnItselfAndReturnsToItsOwnColour) {
    const auto box = textEdit();
    box->setInvalid(true);
    EXPECT_EQ(hostControl(0).backgroundColor(), invalidLook);
    // The colour to return to is the one the box read from the host while it was constructed. The
    // label keeps its face colour throughout, because the text box marks itself.
    box->setInvalid(false);
    EXPECT_EQ(hostControl(0).backgroundColor(), windowColor);
    EXPECT_EQ(labelOf(0).backgroundColor(), faceColor);
}

TEST_F(PageControls, ASelectionBoxIsSetUpForOneObjectWithItsColourFiltersAndMark) {
    const auto box = selectionBox({61, 9});
    // Refers to the host's control, so the later changes of mark and focus show through it without
    // a second lookup.
    const swhost::ui::PageControl& made = hostControl(0);
    EXPECT_TRUE(made.usesSelectionColor());
    EXPECT_EQ(made.selectionColor(), 104);
    EXPECT_EQ(made.filters(), (std::vector<LONG>{61, 9}));
    EXPECT_TRUE(made.singleEntityOnly());
    EXPECT_EQ(made.mark(), 32);
    box->setMark(64);
    EXPECT_EQ(made.mark(), 64);
    box->setFocus();
    EXPECT_TRUE(made.hasFocus());
}

TEST_F(PageControls, ASelectionBoxWithoutFiltersIsRefused) {
    try {
        selectionBox({});
        // Without this line a constructor that accepted the empty list would let the test pass
        // unnoticed.
        ADD_FAILURE() << "built without filters";
    } catch (const Utils::Failed& failure) {
        EXPECT_STREQ(failure.what(),
                     "It's impossible to use SelectionBox with empty filters list.");
    }
}

TEST_F(PageControls,
       ASelectionBoxShowsTheInvalidLookOnItsLabelAndRepaintsItOnlyWhenTheLookChanges) {
    const auto box = selectionBox();
    // Each repaint hides and shows the label: two visibility calls, seen as two used-up faults.
    session().faults.inject("IPropertyManagerPageControl::put_Visible", Fault::failure(S_OK), 2);
    box->setInvalid(true);
    EXPECT_EQ(labelOf(0).backgroundColor(), invalidLook);
    EXPECT_EQ(hostControl(0).backgroundColor(), windowColor);
    EXPECT_EQ(pendingVisibilityCalls(), 0) << "repainted";
    session().faults.inject("IPropertyManagerPageControl::put_Visible", Fault::failure(S_OK), 2);
    box->setInvalid(true);
    EXPECT_EQ(pendingVisibilityCalls(), 2) << "same look, no repaint";
    // Two faults are still waiting and would be used up by the visibility calls of hide() below,
    // so they are removed first.
    session().faults.clear();

    box->hide();
    // A hidden label is not repainted, so the box goes on remembering the invalid look as the one
    // last shown.
    box->setInvalid(false);
    EXPECT_EQ(labelOf(0).backgroundColor(), faceColor);
    EXPECT_FALSE(labelOf(0).visible()) << "a hidden label only takes the colour";
    box->show();
    session().faults.inject("IPropertyManagerPageControl::put_Visible", Fault::failure(S_OK), 2);
    // The argument is the same as in the call before, yet this one repaints: the comparison is
    // with the look last shown, not with the look last set. Comparing with the last set look would
    // skip the repaint of a label whose colour changed while it was hidden.
    box->setInvalid(false);
    EXPECT_EQ(pendingVisibilityCalls(), 0) << "the look shown last was still the invalid one";
    EXPECT_TRUE(labelOf(0).visible());
}

TEST_F(PageControls, WithoutAHandlerEveryPickIsAcceptedElseTheHandlerDecides) {
    const auto box = selectionBox();
    const CComPtr<IDispatch> system = coordinateSystem();
    EXPECT_EQ(box->acceptSelection(system), VARIANT_TRUE);
    // Holds plain pointers without a reference of its own; the local smart pointer keeps the
    // object alive until the comparison.
    std::vector<IDispatch*> asked;
    box->setSubmitHandler([&](gsl::not_null<CComPtr<IDispatch>> candidate) {
        asked.push_back(candidate.get());
        return false;
    });
    EXPECT_EQ(box->acceptSelection(system), VARIANT_FALSE);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.front(), system.p);
    // Replaces the refusing handler instead of joining it, otherwise the pick would still be
    // turned down.
    box->setSubmitHandler([](gsl::not_null<CComPtr<IDispatch>>) { return true; });
    EXPECT_EQ(box->acceptSelection(system), VARIANT_TRUE);
}

TEST_F(PageControls, TheSelectionIsWhatTheDocumentHoldsUnderTheBoxsMark) {
    const auto box = handler->addSelectionBox(page, CComBSTR(u"Part Coordinate System"),
                                              CComBSTR(u"Pick"), 104, {61}, 32);
    show();
    EXPECT_TRUE(box->selection().empty());
    // The pick goes through the host, which stores it in the document under mark 32, the mark of
    // this box.
    ASSERT_EQ(hostPage().pick(0, coordinateSystem(3), 61), S_OK);
    const auto selected = box->selection();
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected.front().p, coordinateSystem(3).p);
    // The pick stays under mark 32, but the box now asks for 64 and finds nothing. Changing the
    // mark therefore cuts a box off from what was picked before.
    box->setMark(64);
    EXPECT_TRUE(box->selection().empty());
}

// One host method to fail, the action that should run into it, and the text that must come out.
struct FailureRow {
    const char* member;
    std::function<void()> action;
    // Held without the status code, which the loop appends before comparing.
    std::string message;
};

TEST_F(PageControls, AFailedHostCallThrowsWithItsMessage) {
    // Where the action merely builds a control, the row shows that the host call belongs to
    // construction and that its failure stops the control from being made. The other rows build
    // the control first and then call the member that needs the host. get_Top appears twice
    // because text boxes and checkboxes report its failure with different texts.
    const std::vector<FailureRow> rows = {
        {"IPropertyManagerPage2::AddControl2", [this] { textEdit(); }, "Can't create contorl."},
        {"IPropertyManagerPageControl::put_Visible", [this] { checkbox(); },
         "Can't make control visible."},
        {"IPropertyManagerPageControl::put_Top", [this] { textEdit(); },
         "Can't set control's row."},
        {"IPropertyManagerPageTextbox::put_Style", [this] { textEdit(); },
         "Can't set TextBox style."},
        {"IPropertyManagerPageControl::get_BackgroundColor", [this] { textEdit(); },
         "Can't get default TextBox background color."},
        {"IPropertyManagerPageTextbox::get_Text", [this] { textEdit()->value(); },
         "Can't get value from a TextBox."},
        {"IPropertyManagerPageTextbox::put_Text", [this] { textEdit()->setValue("x"); },
         "Can't set value to a TextBox."},
        {"IPropertyManagerPageControl::put_BackgroundColor",
         [this] { textEdit()->setInvalid(true); }, "Can't put background color to control."},
        {"IPropertyManagerPageControl::get_Top", [this] { textEdit()->getTop(); },
         "Can't get control's Top property"},
        {"IPropertyManagerPageSelectionbox::put_Mark", [this] { selectionBox(); },
         "Can't set mark for selection box."},
        {"IPropertyManagerPageSelectionbox::SetSelectionColor", [this] { selectionBox(); },
         "Failed to set color to IPropertyManagerPageSelectionbox. SelectionBox wouldn't be "
         "constructed."},
        {"IPropertyManagerPageSelectionbox::ISetSelectionFilters", [this] { selectionBox(); },
         "Failed to set filters to SelectionBox. SelectionBox wouldn't be constructed."},
        {"IPropertyManagerPageSelectionbox::put_SingleEntityOnly", [this] { selectionBox(); },
         "Failed to set SelectionBox to single selection only mode. SelectionBox wouldn't be "
         "constructed."},
        {"IPropertyManagerPageSelectionbox::SetSelectionFocus",
         [this] { selectionBox()->setFocus(); }, "Can't focus selection box."},
        {"IPropertyManagerPageNumberbox::put_Value", [this] { numberBox(); },
         "Can't set NumberBox value."},
        {"IPropertyManagerPageNumberbox::SetRange", [this] { numberBox(); },
         "Can't set units and minimum-maximum values"},
        {"IPropertyManagerPageNumberbox::get_Value", [this] { numberBox()->getValue(); },
         "Can't get NumberBox value."},
        {"IPropertyManagerPageCheckbox::put_Checked", [this] { checkbox()->setValue(true); },
         "Can't set value to a Checkbox."},
        {"IPropertyManagerPageCheckbox::get_Checked", [this] { checkbox()->getValue(); },
         "Can't get value from a Checkbox."},
        {"IPropertyManagerPageControl::get_Top", [this] { checkbox()->getVerticalExtent(); },
         "Can't get Checkbox's Top property"},
    };
    for (const FailureRow& row : rows) {
        SCOPED_TRACE(row.message);
        // Has to come before the action, since many of the failing calls are made inside a
        // constructor.
        session().faults.inject(row.member, Fault::failure(E_ACCESSDENIED));
        try {
            row.action();
            ADD_FAILURE() << "nothing thrown";
        } catch (const Utils::ComStatusError& failure) {
            // E_ACCESSDENIED is 0x80070005, which reads as -2147024891 when taken as a signed
            // number.
            EXPECT_EQ(failure.what(), row.message + " error code : -2147024891");
            EXPECT_EQ(failure.code(), E_ACCESSDENIED);
        }
        // Keeps an unused fault from reaching the next row.
        session().faults.clear();
    }
}

TEST_F(PageControls, AControlTheHostHandsOutAsNullIsRefused) {
    // The host reports success but hands out no object, so there is no failed status to carry and
    // the plain Failed is thrown instead of ComStatusError. The empty caption below makes the box
    // itself the first control asked for, not a label.
    session().faults.inject("IPropertyManagerPage2::AddControl2", Fault::nullObject());
    try {
        textEdit(u"");
        ADD_FAILURE() << "nothing thrown";
    } catch (const Utils::Failed& failure) {
        EXPECT_STREQ(failure.what(), "AddControl2 have returned S_OK and nullptr as a control.");
    }
}

} // namespace
