/*
 * Follows what picking, clearing and flipping do to the two selection boxes, the travel arrow, the
 * message area and the label colours. Each test starts on an open page with a usable name, so the
 * outcome of OK depends on the selections alone. A pick passes through the page's check before it
 * enters its box: one that is turned down leaves the earlier selection in place and puts the
 * reason in the message area. The arrow belongs to the accepted start point and follows Flip.
 */
#include "SegmentPageFixture.h"

#include "ui/DirectionState.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace SegmentPageTest;

namespace {

using Direction = std::array<double, 3>;

class SegmentPageSelection : public SegmentPageFixture {
protected:
    // Shows the page at once, so a test here cannot change the initial values for this opening.
    void SetUp() override {
        SegmentPageFixture::SetUp();
        show();
        hostPage().typeText(name, u"Contour");
    }
    // The size check guards the two reads after it, which take the first arrow unchecked. Its
    // failure ends only this helper, not the calling test.
    void expectArrow(const Direction& origin, const Direction& direction) {
        ASSERT_EQ(arrows().size(), 1u);
        EXPECT_EQ(arrowOrigin(), origin);
        EXPECT_EQ(arrowDirection(), direction);
    }
};

} // namespace

TEST_F(SegmentPageSelection, AnAcceptedStartPointShowsItsTravelDirectionAndFlipRedrawsIt) {
    ASSERT_EQ(pickSketch(10), S_OK);
    // Point 14 is on no line and is refused, which leaves an error in the message area for the
    // accepted pick of 12 to take away.
    ASSERT_EQ(pickPoint(14), S_OK);
    ASSERT_EQ(messageCaption(), u"Error");
    ASSERT_EQ(pickPoint(12), S_OK);
    EXPECT_TRUE(holds(startPoint, 12));
    EXPECT_EQ(messageText(), u"");
    EXPECT_EQ(messageCaption(), u"");
    // Point 12 ends the first line and starts the second: each direction leaves it.
    expectArrow({0.01, 0, 0}, {-0.01, 0, 0});
    hostPage().toggle(flip, true);
    expectArrow({0.01, 0, 0}, {0, 0.02, 0});
    hostPage().toggle(flip, false);
    expectArrow({0.01, 0, 0}, {-0.01, 0, 0});
}

// Flipped at a free end the chain has no path: the box goes back and the arrow stays.
TEST_F(SegmentPageSelection, FlipAtTheFreeEndOfAChainIsRefusedAndKeepsTheArrow) {
    ASSERT_EQ(pickSketch(10), S_OK);
    ASSERT_EQ(pickPoint(11), S_OK);
    expectArrow({0, 0, 0}, {0.01, 0, 0});
    hostPage().toggle(flip, true);
    // The page itself takes the check mark out again, so that the box keeps saying the same as the
    // arrow.
    EXPECT_FALSE(hostControl(flip).checked());
    EXPECT_EQ(messageCaption(), u"Error");
    EXPECT_EQ(messageText(), noPath);
    expectArrow({0, 0, 0}, {0.01, 0, 0});
}

// With Flip set, the free end is refused as a start point and the previous one stays.
TEST_F(SegmentPageSelection, AStartPointWithoutAPathIsRefusedAndThePreviousOneStays) {
    ASSERT_EQ(pickSketch(10), S_OK);
    ASSERT_EQ(pickPoint(12), S_OK);
    hostPage().toggle(flip, true);
    expectArrow({0.01, 0, 0}, {0, 0.02, 0});
    // A pick refused by the page's rules still answers S_OK; the refusal shows in the box contents
    // and the message.
    EXPECT_EQ(pickPoint(11), S_OK);
    EXPECT_TRUE(holds(startPoint, 12));
    EXPECT_EQ(messageText(), noPath);
    expectArrow({0.01, 0, 0}, {0, 0.02, 0});
    // The refused point must leave no directions behind. From 12 the unflipped arrow is (-0.01, 0,
    // 0); those of point 11 would give (0.01, 0, 0) from the origin.
    hostPage().toggle(flip, false);
    expectArrow({0.01, 0, 0}, {-0.01, 0, 0});
}

// No start point, no arrow: Flip draws nothing once a new sketch dropped the point.
TEST_F(SegmentPageSelection, FlipWithoutAStartPointDrawsNoArrow) {
    ASSERT_EQ(pickSketch(10), S_OK);
    ASSERT_EQ(pickPoint(12), S_OK);
    ASSERT_EQ(pickSketch(20), S_OK);
    EXPECT_TRUE(arrows().empty());
    hostPage().toggle(flip, true);
    EXPECT_TRUE(arrows().empty());
    // Without a start point there is no path to test, so Flip is not refused and stays checked.
    EXPECT_TRUE(hostControl(flip).checked());
}

// The point may be picked before the sketch, so the pick gives no error; until a sketch is there
// the label is marked and OK is refused.
TEST_F(SegmentPageSelection, AStartPointWithoutASketchIsAcceptedSilentlyAndMarkedInvalid) {
    ASSERT_EQ(pickPoint(11), S_OK);
    EXPECT_TRUE(holds(startPoint, 11));
    EXPECT_TRUE(arrows().empty());
    EXPECT_EQ(messageText(), u"");
    EXPECT_EQ(labelOf(startPoint).backgroundColor(), invalidLook);
    EXPECT_EQ(hostPage().pressOK(), S_FALSE);
}

TEST_F(SegmentPageSelection, AStartPointOnAnotherSketchIsRefusedAndTheShownArrowStays) {
    ASSERT_EQ(pickSketch(10), S_OK);
    ASSERT_EQ(pickPoint(11), S_OK);
    ASSERT_EQ(arrows().size(), 1u);
    // Kept only to compare addresses: the same pointer afterwards means the arrow was left alone,
    // not removed and drawn again.
    const auto* shownArrow = arrows().front();

    EXPECT_EQ(pickPoint(21), S_OK);
    EXPECT_TRUE(holds(startPoint, 11));
    EXPECT_EQ(messageCaption(), u"Error");
    EXPECT_EQ(messageText(), pointNotValid);
    ASSERT_EQ(arrows().size(), 1u);
    EXPECT_EQ(arrows().front(), shownArrow);
}

// Differs from a point of another sketch: 14 lies in the chosen sketch, and its refusal removes
// the arrow although the box still holds point 11.
TEST_F(SegmentPageSelection, APointOnNoSegmentEndIsRefusedAndTheArrowGoes) {
    ASSERT_EQ(pickSketch(10), S_OK);
    ASSERT_EQ(pickPoint(11), S_OK);
    ASSERT_EQ(arrows().size(), 1u);

    EXPECT_EQ(pickPoint(14), S_OK);
    EXPECT_TRUE(holds(startPoint, 11));
    EXPECT_EQ(messageCaption(), u"Error");
    EXPECT_EQ(messageText(), pointNotValid);
    EXPECT_TRUE(arrows().empty());
}

TEST_F(SegmentPageSelection, ANewSketchDropsTheStartPointItsArrowAndTheDirections) {
    ASSERT_EQ(pickSketch(10), S_OK);
    ASSERT_EQ(pickPoint(12), S_OK);
    ASSERT_EQ(arrows().size(), 1u);

    EXPECT_EQ(pickSketch(20), S_OK);
    EXPECT_TRUE(holds(sketch, 20));
    EXPECT_TRUE(hostControl(startPoint).selection().empty());
    EXPECT_TRUE(arrows().empty());
    // The directions are kept in state outside the page object, so emptying the box is not enough;
    // a length of zero shows that they were reset too.
    EXPECT_EQ(directionState().firstDirection.getLength(), 0.0);
    EXPECT_TRUE(hostControl(sketch).hasFocus());
    // Sketch 20 is valid without a start point, and the point of the old sketch must not be
    // applied along with it.
    EXPECT_EQ(hostPage().pressOK(), S_OK);
    ASSERT_EQ(controller->applied.size(), 1u);
    EXPECT_EQ(controller->applied.front().startPoint, nullptr);
}

// Two rules act at different moments. The number of contours is checked at the pick and keeps
// sketch 30 out of the box; a 3D sketch gets in and is then marked invalid.
TEST_F(SegmentPageSelection, OnlyASketchOfOneContourEntersAndA3DSketchIsMarkedByTheRule) {
    EXPECT_EQ(pickSketch(30), S_OK);
    EXPECT_TRUE(hostControl(sketch).selection().empty());
    EXPECT_EQ(messageCaption(), u"Error");
    EXPECT_EQ(messageText(), u"A segment's sketch needs exactly one chain of curves, open or "
                             u"closed; this sketch holds 2.");
    // The label of the name box, which holds a valid name, gives the colour to compare with.
    const LONG valid = labelOf(name).backgroundColor();

    EXPECT_EQ(pickSketch(40), S_OK);
    EXPECT_TRUE(holds(sketch, 40));
    EXPECT_EQ(messageText(), u"") << "the accepted sketch takes the refusal away";
    EXPECT_EQ(labelOf(sketch).backgroundColor(), invalidLook);
    EXPECT_EQ(pickSketch(10), S_OK);
    EXPECT_EQ(labelOf(sketch).backgroundColor(), valid);
}

TEST_F(SegmentPageSelection, ClearingTheStartPointRemovesTheArrowAndLeavesThePageValid) {
    ASSERT_EQ(pickSketch(10), S_OK);
    ASSERT_EQ(pickPoint(11), S_OK);
    ASSERT_EQ(arrows().size(), 1u);

    // An emptied box counts as no start point, not as an error, so OK goes through and applies
    // null.
    EXPECT_EQ(hostPage().clearBox(startPoint), S_OK);
    EXPECT_TRUE(arrows().empty());
    EXPECT_NE(labelOf(startPoint).backgroundColor(), invalidLook);
    EXPECT_EQ(hostPage().pressOK(), S_OK);
    ASSERT_EQ(controller->applied.size(), 1u);
    EXPECT_EQ(controller->applied.front().startPoint, nullptr);
}

TEST_F(SegmentPageSelection, AFailingHostCallInASubmitCheckAnswersFailureAndRefusesThePick) {
    // Injected after the page is open, so that the fault meets the check of the pick. The failure
    // code comes back from the pick itself, unlike a refusal by rule, which answers S_OK.
    session().faults.inject("ISketch::GetSketchContourCount", swhost::Fault::failure(E_FAIL));
    EXPECT_EQ(pickSketch(10), E_FAIL);
    EXPECT_TRUE(hostControl(sketch).selection().empty());
}
