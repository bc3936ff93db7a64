/*
 * Plays whole sessions of the segment page, from its layout through opening, entering and picking
 * to OK or Cancel. Input goes in through the simulated host page, and the results are read from
 * the host's controls and from the recording controller. The controller supplies the initial
 * values at each show(), hears when the tree is disabled and enabled, and receives the collected
 * values once OK has been accepted. Several tests show the same page more than once, because what
 * an earlier session left behind must not reach the next one.
 */
#include "SegmentPageFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace SegmentPageTest;

namespace {

// Adds nothing to the fixture; it gives these tests their suite name and keeps the default part.
class SegmentPage : public SegmentPageFixture {};

} // namespace

// The table pins the control ids to their place on the page, so moving a control means changing
// the Control enum as well.
TEST_F(SegmentPage, LaysOutSixControlsWithTheirCaptionsTipsAndSettings) {
    struct Expected {
        LONG id;
        short type;
        const char16_t* caption;
        const char16_t* tip;
    };
    const Expected expected[] = {
        {name, 5, u"Name", u"Set segment name"},
        {sketch, 9, u"2D Sketch", u"Select a 2D sketch on which the tool will move"},
        {startPoint, 9, u"Start Point", u"You can set the starting point for the sketch."},
        {useSharedTcpSpeed, 2, u"Use Shared TCP Speed",
         u"If you select this option, then for this segment the tool speed specified for the "
         u"sketch will be used."},
        {tcpSpeed, 8, u"TCP Speed, per second", u"Set the tool speed for this segment"},
        {flip, 2, u"Flip Travel Direction",
         u"Reverses sketch direction. Positive direction becomes negative and vice versa"},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.id);
        const auto& control = hostControl(e.id);
        EXPECT_EQ(control.type(), e.type);
        EXPECT_EQ(control.settings().tip, e.tip);
        // A control of type 2 carries its caption itself; for the other types the text stands in a
        // separate label.
        const std::u16string caption =
            e.type == 2 ? control.settings().caption : labelOf(e.id).settings().caption;
        EXPECT_EQ(caption, e.caption);
    }
    // The two boxes need different marks, 64 and 128, since the mark is how the host tells the
    // selections of one box from those of the other.
    EXPECT_EQ(hostControl(sketch).filters(), std::vector<LONG>{9});
    EXPECT_EQ(hostControl(sketch).mark(), 64);
    EXPECT_EQ(hostControl(startPoint).filters(), std::vector<LONG>{25});
    EXPECT_EQ(hostControl(startPoint).mark(), 128);
    for (LONG box : {sketch, startPoint}) {
        EXPECT_TRUE(hostControl(box).usesSelectionColor());
        EXPECT_EQ(hostControl(box).selectionColor(), 106);
        EXPECT_TRUE(hostControl(box).singleEntityOnly());
    }
    const auto& range = hostControl(tcpSpeed).range();
    EXPECT_EQ(range.units, 3);
    EXPECT_EQ(range.minimum, 1e-5);
    EXPECT_EQ(range.maximum, 1e6);
}

// Starts from an empty segment and changes each control, so that a value not collected would show
// up as its initial one.
TEST_F(SegmentPage, AddingASegmentCollectsWhatTheUserEnteredAndAppliesItAfterClosing) {
    show();
    EXPECT_EQ(controller->treeDisabled, std::vector<bool>{true});
    EXPECT_EQ(hostControl(name).text(), u"");
    EXPECT_EQ(hostControl(tcpSpeed).value(), 0.05);
    // The initial values ask for the shared speed, so the box with the segment's own speed starts
    // hidden although it already holds 0.05.
    EXPECT_TRUE(hostControl(useSharedTcpSpeed).checked());
    EXPECT_FALSE(hostControl(tcpSpeed).visible());

    hostPage().typeText(name, u"Contour");
    // The sketch has to be picked before the point, because picking a new sketch empties the start
    // point box.
    EXPECT_EQ(pickSketch(10), S_OK);
    EXPECT_EQ(pickPoint(12), S_OK);
    hostPage().toggle(useSharedTcpSpeed, false);
    hostPage().enterNumber(tcpSpeed, 0.08);
    hostPage().toggle(flip, true);
    // Picks and edits stay on the page; up to here the controller has only been told to disable
    // the tree.
    EXPECT_TRUE(controller->applied.empty());

    EXPECT_EQ(hostPage().pressOK(), S_OK);
    EXPECT_FALSE(hostPage().isOpen());
    EXPECT_EQ(controller->treeDisabled, (std::vector<bool>{true, false}));
    EXPECT_TRUE(arrows().empty());
    ASSERT_EQ(controller->applied.size(), 1u);
    const SegmentValues& applied = controller->applied.front();
    EXPECT_EQ(applied.name, "Contour");
    EXPECT_EQ(applied.tcpSpeed, 0.08);
    EXPECT_FALSE(applied.useSharedTcpSpeed);
    EXPECT_TRUE(applied.flipTravelDirection);
    ASSERT_TRUE(applied.sketch && applied.startPoint);
    // createSketch makes a wrapper of its own for the comparison, so the two are matched by the
    // persistent reference of the sketch behind them, not by pointer.
    EXPECT_EQ(applied.sketch->getPersistentReference(),
              document.createSketch(object(10))->getPersistentReference());
    // The point collected is 12, where the two lines of Corner meet, at 0.01 along x.
    EXPECT_EQ(applied.startPoint->getCoordinates(), (std::array<double, 3>{0.01, 0, 0}));
}

// The message area says why after its own text where the page can tell: a name in use, or
// one that cannot name the segment's file (here without a toolpath, the name alone).
TEST_F(SegmentPage, ConfirmingWithAnInvalidControlKeepsThePageOpenAndCancelAppliesNothing) {
    // In a case, sketch 0 means that none is chosen. storedSketch hands the sketch over in the
    // initial values instead of picking it: the box refuses a pick of sketch 30 with its two
    // contours, so only a stored one gets as far as OK. An empty reason means the general error
    // text stands alone.
    struct Case {
        const char* what;
        std::u16string name;
        swhost::model::ObjectId sketch;
        bool storedSketch;
        std::u16string reason;
    };
    const std::u16string cannotStand = u", which cannot stand in a file name.";
    // The length limit counts bytes of the file name, which is 3 bytes longer than the segment
    // name. 253 letters n give 253 + 3 = 256, one too many. 127 letters é take two bytes each in
    // UTF-8, so 2 * 127 + 3 = 257, although the name is only 127 characters long.
    const Case cases[] = {
        {"no sketch", u"Contour", 0, false, u""},
        {"empty name", u"", 10, false, u""},
        {"name in use", u"Taken", 10, false, u" The name \"Taken\" is already taken by a segment."},
        {"separator", u"Outer/Inner", 10, false,
         u" The name holds the character '/'" + cannotStand},
        {"quote", u"Say \"so\"", 10, false, u" The name holds the character '\"'" + cannotStand},
        {"backslash", u"Outer\\Inner", 10, false,
         u" The name holds the character '\\'" + cannotStand},
        {"control character", u"Line\nbreak", 10, false,
         u" The name holds the control character 0x0A" + cannotStand},
        {"file name of 256 bytes", std::u16string(253, u'n'), 10, false,
         u" With this name the file name would be 256 bytes long; a file name takes at most "
         u"255 bytes."},
        {"two bytes a character", std::u16string(127, u'\u00e9'), 10, false,
         u" With this name the file name would be 257 bytes long; a file name takes at most "
         u"255 bytes."},
        {"3D sketch", u"Contour", 40, false, u""},
        {"stored sketch of two contours", u"Contour", 30, true, u""},
    };
    // The cases share one page and one controller. What was applied is cleared for each case,
    // while treeDisabled keeps growing, which is why only its last entry is checked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        controller->applied.clear();
        // Set in each pass, to null where nothing is stored, so that a stored sketch cannot carry
        // over into a later case.
        controller->initial.sketch = c.storedSketch
                                         ? std::shared_ptr<SolidWorksImplementation::SketchItem>(
                                               document.createSketch(object(c.sketch)))
                                         : nullptr;
        show();
        hostPage().typeText(name, c.name);
        // The 3D sketch goes through here too: its pick succeeds and the refusal comes only with
        // OK.
        if (c.sketch != 0 && !c.storedSketch) {
            ASSERT_EQ(pickSketch(c.sketch), S_OK);
        }

        // S_FALSE is a success code to COM, so SUCCEEDED would not tell this refusal from an
        // accepted OK; the exact value has to be compared.
        EXPECT_EQ(hostPage().pressOK(), S_FALSE);
        EXPECT_TRUE(hostPage().isOpen());
        EXPECT_EQ(messageCaption(), u"Error");
        EXPECT_EQ(messageText(), errorsNotCorrected + c.reason);

        // Cancel must get the user out even while a control is invalid, and the tree is enabled
        // again as after an accepted OK.
        EXPECT_EQ(hostPage().pressCancel(), S_OK);
        EXPECT_FALSE(hostPage().isOpen());
        EXPECT_TRUE(controller->applied.empty());
        EXPECT_EQ(controller->treeDisabled.back(), false);
    }
}

TEST_F(SegmentPage, AnEmptyOrUsedNameMarksTheNameBoxAsTheUserTypes) {
    show();
    // Read before any typing, as the reference for the look that a usable name has to bring back.
    const LONG valid = hostControl(name).backgroundColor();
    // "Toolpath" is one of the two names the recording controller reports as in use.
    hostPage().typeText(name, u"Toolpath");
    EXPECT_EQ(hostControl(name).backgroundColor(), invalidLook);
    hostPage().typeText(name, u"Contour");
    EXPECT_EQ(hostControl(name).backgroundColor(), valid);
    hostPage().typeText(name, u"");
    EXPECT_EQ(hostControl(name).backgroundColor(), invalidLook);
}

TEST_F(SegmentPage, UseSharedTcpSpeedHidesTheSpeedBoxAndTheSpeedIsCollectedEitherWay) {
    show();
    // The page opens with the shared speed on, so false comes first to make a real change. The
    // loop ends with it on again, and the rest of the test relies on that.
    for (bool shared : {false, true}) {
        SCOPED_TRACE(shared);
        hostPage().toggle(useSharedTcpSpeed, shared);
        EXPECT_EQ(hostControl(tcpSpeed).visible(), !shared);
        EXPECT_EQ(labelOf(tcpSpeed).visible(), !shared);
    }
    // The box is hidden by now. The number entered is collected all the same, next to the flag
    // that says the shared speed is used.
    hostPage().enterNumber(tcpSpeed, 0.3);
    hostPage().typeText(name, u"Contour");
    ASSERT_EQ(pickSketch(10), S_OK);
    EXPECT_EQ(hostPage().pressOK(), S_OK);
    ASSERT_EQ(controller->applied.size(), 1u);
    EXPECT_TRUE(controller->applied.front().useSharedTcpSpeed);
    EXPECT_EQ(controller->applied.front().tcpSpeed, 0.3);
    // A start point is optional: OK is accepted without one and passes on null.
    EXPECT_EQ(controller->applied.front().startPoint, nullptr);
}

// The arrow is that of the stored start point 12, at opening and after Flip, whatever point
// was examined before.
TEST_F(SegmentPage, EditingASegmentSelectsItsSketchThenAddsItsStartPointAndShowsItsArrow) {
    // This first session is there only to have point 11 examined and then cancelled. Were its
    // directions kept, the arrow below would start at (0, 0, 0) instead of at point 12.
    show();
    ASSERT_EQ(pickSketch(10), S_OK);
    ASSERT_EQ(pickPoint(11), S_OK);
    ASSERT_EQ(hostPage().pressCancel(), S_OK);
    controller->initial = SegmentValues{
        "A",
        0.07,
        true,
        false,
        std::shared_ptr<SolidWorksImplementation::SketchItem>(document.createSketch(object(10))),
        std::shared_ptr<SolidWorksImplementation::SketchPoint>(
            document.createSketchPoint(object(12)))};
    show();
    EXPECT_EQ(hostControl(name).text(), u"A");
    EXPECT_EQ(hostControl(tcpSpeed).value(), 0.07);
    EXPECT_TRUE(hostControl(flip).checked());
    EXPECT_TRUE(hostControl(tcpSpeed).visible());
    EXPECT_TRUE(holds(sketch, 10));
    EXPECT_TRUE(holds(startPoint, 12));
    // Equal label colours, with one of them not the invalid look, show that both stored selections
    // count as valid.
    EXPECT_EQ(labelOf(sketch).backgroundColor(), labelOf(startPoint).backgroundColor());
    EXPECT_NE(labelOf(startPoint).backgroundColor(), invalidLook);
    ASSERT_EQ(arrows().size(), 1u);
    // Point 12 lies at (0.01, 0, 0). With Flip set, as stored, travel leaves it along the second
    // line, (0, 0.02, 0); without Flip it runs back along the first, (-0.01, 0, 0).
    EXPECT_EQ(arrowOrigin(), (std::array<double, 3>{0.01, 0, 0}));
    EXPECT_EQ(arrowDirection(), (std::array<double, 3>{0, 0.02, 0}));
    hostPage().toggle(flip, false);
    ASSERT_EQ(arrows().size(), 1u);
    EXPECT_EQ(arrowDirection(), (std::array<double, 3>{-0.01, 0, 0}));
    hostPage().toggle(flip, true);

    // Nothing was picked in this session, so the start point applied is the one that came with the
    // initial values.
    EXPECT_EQ(hostPage().pressOK(), S_OK);
    ASSERT_EQ(controller->applied.size(), 1u);
    ASSERT_TRUE(controller->applied.front().startPoint);
    EXPECT_EQ(controller->applied.front().startPoint->getCoordinates(),
              (std::array<double, 3>{0.01, 0, 0}));
}

TEST_F(SegmentPage, ReopeningAfterACancelShowsTheInitialValuesAgainWithoutTheCancelledPick) {
    show();
    hostPage().typeText(name, u"Typed");
    ASSERT_EQ(pickSketch(10), S_OK);
    ASSERT_EQ(hostPage().pressCancel(), S_OK);
    // Changed between the sessions, so that the name shown can come neither from the typing nor
    // from the first opening.
    controller->initial.name = "Initial";
    show();
    EXPECT_EQ(hostControl(name).text(), u"Initial");
    EXPECT_TRUE(hostControl(sketch).selection().empty());
    // An empty box alone would not prove that the cancelled sketch is forgotten; the refused OK
    // shows that the page does not hold on to it either.
    EXPECT_EQ(hostPage().pressOK(), S_FALSE) << "no sketch is chosen";
    // The refusal left the page open, so the pick completes the same session without another
    // show().
    ASSERT_EQ(pickSketch(10), S_OK);
    ASSERT_EQ(hostPage().pressOK(), S_OK);
    ASSERT_EQ(controller->applied.size(), 1u);
    EXPECT_EQ(controller->applied.front().name, "Initial");
}

// The values are applied after the page has closed, so the controller's error text can no longer
// keep it open: OK still answers S_OK, apply is called once, and the tree does not stay disabled.
TEST_F(SegmentPage, AControllerThatCannotApplyLeavesThePageClosedAndTheTreeEnabled) {
    controller->applyAnswer = "Can't update Toolpath Tree tab. Sketch segment will not be created.";
    show();
    hostPage().typeText(name, u"Contour");
    ASSERT_EQ(pickSketch(10), S_OK);
    EXPECT_EQ(hostPage().pressOK(), S_OK);
    EXPECT_FALSE(hostPage().isOpen());
    EXPECT_EQ(controller->applied.size(), 1u);
    EXPECT_EQ(controller->treeDisabled.back(), false);
}
