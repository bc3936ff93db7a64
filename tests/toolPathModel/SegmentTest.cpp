/*
 * Checks how a Segment judges its sketch and optional start point. The fixture first puts objects
 * into the host document or deletes them, then makes handles to them; validate resolves those
 * handles, and getStatus reports on them without a lookup. Further tests cover the order of
 * lookups, a host query that fails, and swapping two segments.
 */
#include "ModelFixture.h"

#include "utils/Failed.h"

#include <gtest/gtest.h>

namespace {

using ToolPathModel::Segment;
using Status = CadAbstractionLayer::ValidityStatus;

// NotFound differs from None: the segment does have a start point, but its reference leads to a
// deleted object.
enum class StartPoint { None, OnSegmentSketch, OnOtherSketch, NotFound, HostCannotTellItsSketch };

struct StatusCase {
    const char* description;
    bool sketchFound;
    StartPoint startPoint;
    Status expected;
};

// GoogleTest prints a parameter through this operator, so a failing case is shown by its
// description.
std::ostream& operator<<(std::ostream& out, const StatusCase& c) {
    return out << c.description;
}

class SegmentStatus : public ModelFixture, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(SegmentStatus, ValidateResolvesTheHandlesAndGetStatusReportsTheResult) {
    const StatusCase& c = GetParam();
    // Added even when the case wants it missing, then deleted: the reference text is made while
    // the object exists and resolves to nothing afterwards.
    CComPtr<SldWorks::ISketch> sketch = addSketch("sketch");
    if (!c.sketchFound) {
        remove("sketch");
    }
    switch (c.startPoint) {
    // Nothing is added for NotFound; pointHandle then creates a point under the unknown name and
    // deletes it.
    case StartPoint::None:
    case StartPoint::NotFound:
        break;
    case StartPoint::OnSegmentSketch:
        // addPoint finds the owner among the sketches still in the document, so this choice needs
        // sketchFound to be true.
        addPoint("point", sketch);
        break;
    case StartPoint::OnOtherSketch:
        addPoint("point", addSketch("other sketch"));
        break;
    case StartPoint::HostCannotTellItsSketch:
        addPoint("point", nullptr);
        break;
    }
    // An empty point name makes makeSegment leave the start point out.
    Segment segment = makeSegment("A", "sketch", c.startPoint == StartPoint::None ? "" : "point");

    EXPECT_EQ(segment.getStatus(), Status::Invalid) << "nothing is resolved before validate";
    EXPECT_EQ(segment.validate(), c.expected);
    EXPECT_EQ(segment.getStatus(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentStatus,
    ::testing::Values(
        StatusCase{"sketch alone", true, StartPoint::None, Status::Valid},
        StatusCase{"missing sketch alone", false, StartPoint::None, Status::Invalid},
        StatusCase{"start point on the sketch", true, StartPoint::OnSegmentSketch, Status::Valid},
        StatusCase{"start point on another sketch", true, StartPoint::OnOtherSketch,
                   Status::Invalid},
        StatusCase{"missing start point", true, StartPoint::NotFound, Status::Invalid},
        // The off-sketch question would throw here, so this also shows it is not asked.
        StatusCase{"missing sketch with a start point", false, StartPoint::HostCannotTellItsSketch,
                   Status::Invalid}));

using SegmentTest = ModelFixture;

TEST_F(SegmentTest, RemovingAnOffSketchStartPointMakesTheSegmentValid) {
    addSketch("sketch");
    addPoint("point", addSketch("other sketch"));
    Segment segment = makeSegment("A", "sketch", "point");
    ASSERT_EQ(segment.validate(), Status::Invalid);
    EXPECT_TRUE(segment.isStartPointOffSketch());

    // No second validate follows, so the status has to come from the handles the segment holds
    // now, not from the earlier Invalid result.
    segment.setStartPoint(boost::none);

    EXPECT_FALSE(segment.hasStartPoint());
    EXPECT_EQ(segment.getStatus(), Status::Valid);
}

TEST_F(SegmentTest, ValidateResolvesTheSketchThenTheStartPointEvenWhenTheSketchIsMissing) {
    // "sketch" is never added, so its handle refers to a deleted object while the point can be
    // found.
    addPoint("point", addSketch("other sketch"));
    Segment segment = makeSegment("A", "sketch", "point");

    segment.getStatus();
    EXPECT_TRUE(lookups().empty()) << "getStatus must not resolve";

    EXPECT_EQ(segment.validate(), Status::Invalid);
    // The missing sketch does not cut validation short: the point is looked up too and is Valid by
    // itself, although the segment is Invalid.
    EXPECT_EQ(lookups(), (std::vector<std::string>{"sketch", "point"}));
    EXPECT_EQ(segment.getStartPoint()->getValidityStatus(), Status::Valid);
}

TEST_F(SegmentTest, AFailingSketchPointQueryPropagates) {
    // Both handles resolve, so validate gets as far as asking for the point's sketch, and there
    // the host returns a null object.
    addPoint("point", nullptr);
    addSketch("sketch");
    Segment segment = makeSegment("A", "sketch", "point");
    const std::string message =
        "Failed to get sketch of sketch point. Function getSketchPointSketch().";

    try {
        segment.validate();
        FAIL() << "validate passed";
    } catch (const Utils::Failed& e) {
        EXPECT_EQ(e.what(), message);
    }
    // The failure is not remembered as Invalid: getStatus throws as well, after validate has
    // already thrown.
    EXPECT_THROW(segment.getStatus(), Utils::Failed);
}

TEST_F(SegmentTest, SwapExchangesEveryField) {
    // The two segments differ in every field, so a field left out of the swap would show. The
    // handles need not resolve, as they are compared by pointer.
    const auto sketchA = sketchHandle("sketch A");
    const auto sketchB = sketchHandle("sketch B");
    const auto point = pointHandle("point");
    Segment a("A", 0.01, true, false, sketchA, point);
    Segment b("B", 0.02, false, true, sketchB, boost::none);

    a.swap(b);

    EXPECT_EQ(a.getName(), "B");
    EXPECT_EQ(a.getTcpSpeed(), 0.02);
    EXPECT_FALSE(a.getFlipTravelDirection());
    EXPECT_TRUE(a.getUseSharedTcpSpeed());
    EXPECT_EQ(a.getSketch(), sketchB);
    EXPECT_FALSE(a.hasStartPoint());
    EXPECT_EQ(b.getName(), "A");
    EXPECT_EQ(b.getTcpSpeed(), 0.01);
    EXPECT_TRUE(b.getFlipTravelDirection());
    EXPECT_FALSE(b.getUseSharedTcpSpeed());
    EXPECT_EQ(b.getSketch(), sketchA);
    ASSERT_TRUE(b.hasStartPoint());
    EXPECT_EQ(b.getStartPoint(), point);

    // Called unqualified, so argument-dependent lookup finds the free function; it has to undo the
    // member swap above.
    swap(a, b);

    EXPECT_EQ(a.getName(), "A");
    EXPECT_EQ(a.getStartPoint(), point);
    EXPECT_EQ(b.getName(), "B");
    EXPECT_FALSE(b.hasStartPoint());
}

} // namespace
