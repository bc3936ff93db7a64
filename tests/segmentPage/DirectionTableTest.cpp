// Every kind of curve with every kind of start point, with and without Flip, chosen through the
// segment page: the page either refuses the choice, or its arrow at the start point points the
// way the path the export computes for the segment goes first, and that path is not empty.
#include "SegmentPageFixture.h"

#include "toolPathModel/PathPoint.h"
#include "toolPathModel/SegmentPath.h"
#include "toolPathModel/ToolPath.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

using namespace SegmentPageTest;

namespace {

// How the page answers the choice.
enum Outcome { accepted, notOnSegment, withoutPath };

// One row of the table, run twice, once for each state of Flip. The numbers are object ids in
// direction/part.json: LineSharedVertex picks sketch 200 and point 201, is accepted without Flip
// and refused for want of a path with it.
struct Case {
    const char* name;
    swhost::model::ObjectId sketch;
    swhost::model::ObjectId point;
    // In the table this is either accepted or notOnSegment; withoutPath comes up only with Flip
    // set.
    Outcome withoutFlip;
    // A point that is not on the segment is refused either way, so those rows hold notOnSegment
    // twice. Where a path can leave the point both ways, as from a vertex inside the chain, both
    // are accepted.
    Outcome withFlip;
};

// GoogleTest uses this to print the parameter of a failed test; otherwise it would show the bytes
// of the struct.
std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.name;
}

// The sketches of direction/part.json from 200 on; "separate" points are free sketch points
// at the same coordinates as a segment's own point. An open curve has no seam.
const Case cases[] = {
    {"LineSharedVertex", 200, 201, accepted, withoutPath},
    {"LineSeparateOnStart", 200, 204, accepted, withoutPath},
    {"LineSeparateOnEnd", 200, 205, accepted, withoutPath},
    {"LineInside", 200, 206, notOnSegment, notOnSegment},
    {"LineOff", 200, 207, notOnSegment, notOnSegment},
    {"ChainVertexOfTwoLines", 210, 212, accepted, accepted},
    {"ChainVertexOfLineAndArc", 210, 213, accepted, accepted},
    {"ChainSeparateOnStart", 210, 218, accepted, withoutPath},
    {"ChainSeparateOnEnd", 210, 219, accepted, withoutPath},
    {"ChainInsideTheArc", 210, 220, notOnSegment, notOnSegment},
    {"ChainOff", 210, 221, notOnSegment, notOnSegment},
    {"ArcSharedVertex", 230, 231, accepted, withoutPath},
    {"ArcSeparateOnStart", 230, 233, accepted, withoutPath},
    {"ArcSeparateOnEnd", 230, 234, accepted, withoutPath},
    {"ArcInside", 230, 235, notOnSegment, notOnSegment},
    {"ArcCentre", 230, 236, notOnSegment, notOnSegment},
    {"CircleSharedVertex", 240, 241, notOnSegment, notOnSegment},
    {"CircleSeparateOnSeam", 240, 242, notOnSegment, notOnSegment},
    {"CircleInside", 240, 243, accepted, accepted},
    {"CircleCentre", 240, 244, notOnSegment, notOnSegment},
    {"EllipseArcSharedVertex", 250, 251, accepted, withoutPath},
    {"EllipseArcSeparateOnStart", 250, 253, accepted, withoutPath},
    {"EllipseArcSeparateOnEnd", 250, 254, accepted, withoutPath},
    {"EllipseArcInside", 250, 255, accepted, accepted},
    {"EllipseArcCentre", 250, 256, notOnSegment, notOnSegment},
    {"EllipseSharedVertex", 260, 261, notOnSegment, notOnSegment},
    {"EllipseSeparateOnSeam", 260, 262, notOnSegment, notOnSegment},
    {"EllipseInside", 260, 263, accepted, accepted},
    {"EllipseCentre", 260, 264, notOnSegment, notOnSegment},
    {"SplineSharedVertex", 270, 271, accepted, withoutPath},
    {"SplineSeparateOnStart", 270, 274, accepted, withoutPath},
    {"SplineSeparateOnEnd", 270, 275, accepted, withoutPath},
    {"SplineInnerDefiningPoint", 270, 272, notOnSegment, notOnSegment},
    {"SplineOff", 270, 276, notOnSegment, notOnSegment},
    {"ClosedSplineSharedVertex", 280, 281, notOnSegment, notOnSegment},
    {"ClosedSplineSeparateOnSeam", 280, 284, notOnSegment, notOnSegment},
    {"ClosedSplineInnerDefiningPoint", 280, 282, notOnSegment, notOnSegment},
    {"ClosedSplineOff", 280, 285, notOnSegment, notOnSegment},
};

double length(const std::array<double, 3>& v) {
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

// The parameter pairs a table row with the state of Flip, and the test picks the expected outcome
// from the two.
class DirectionTable : public SegmentPageFixture,
                       public ::testing::WithParamInterface<std::tuple<Case, bool>> {
protected:
    DirectionTable() : SegmentPageFixture("direction/part.json") {}

    // The path the export computes for the segment the page collected.
    std::vector<PathPoint> exportedPath(const SegmentValues& values) const {
        // The segment is handed over separately, so the toolpath's own list stays empty. The
        // numbers are those of ToolPathState's defaults, in the same order.
        const ToolPathModel::ToolPath toolPath("Toolpath", 0.03, 0.02, 0.05, 0.001, 0.1, 1e-5,
                                               boost::none, {});
        // Built from what the page handed over, not from the table row, so a value the page passes
        // on wrongly shows up in the path.
        const ToolPathModel::Segment segment(values.name, values.tcpSpeed,
                                             values.flipTravelDirection, values.useSharedTcpSpeed,
                                             values.sketch, values.startPoint);
        return tessellateSegment(segment, toolPath);
    }
};

// Makes the choice as a user would, then follows one of two ways. A refused choice must leave the
// start point box empty, show no arrow and give the right message; an accepted one is confirmed
// with OK, and the arrow shown before is compared with the path computed from the applied values.
TEST_P(DirectionTable, ThePageRefusesOrItsArrowPointsTheWayTheExportedPathGoes) {
    const auto& [c, flipped] = GetParam();
    const Outcome expected = flipped ? c.withFlip : c.withoutFlip;
    show();
    hostPage().typeText(name, u"Segment");
    ASSERT_EQ(pickSketch(c.sketch), S_OK);
    // Flip is set before the point is picked, so the page has to judge the point for the flipped
    // direction at once.
    if (flipped) {
        hostPage().toggle(flip, true);
        ASSERT_TRUE(hostControl(flip).checked());
    }
    ASSERT_EQ(pickPoint(c.point), S_OK);

    // Both refusals look alike on the page; only the message text tells a point off the segment
    // from a point with no path ahead of it. The test ends here, as there is no arrow or applied
    // segment to compare.
    if (expected != accepted) {
        EXPECT_TRUE(hostControl(startPoint).selection().empty());
        EXPECT_TRUE(arrows().empty());
        EXPECT_EQ(messageCaption(), u"Error");
        EXPECT_EQ(messageText(), expected == withoutPath ? noPath : pointNotValid);
        return;
    }
    ASSERT_TRUE(holds(startPoint, c.point));
    ASSERT_EQ(arrows().size(), 1u);
    // Read before OK is pressed, so these are the values shown to the user while choosing.
    const std::array<double, 3> origin = arrowOrigin();
    const std::array<double, 3> arrow = arrowDirection();
    ASSERT_EQ(hostPage().pressOK(), S_OK);
    // Stops the test unless exactly one segment was applied, which also makes the calls to front()
    // below valid.
    ASSERT_EQ(controller->applied.size(), 1u);
    ASSERT_EQ(controller->applied.front().flipTravelDirection, flipped);

    const std::vector<PathPoint> path = exportedPath(controller->applied.front());
    ASSERT_FALSE(path.empty());
    const Point& start = path.front().position;
    // The path's coordinates are a thousand times the arrow's: an origin of 0.01 must meet a path
    // start of 10. The tolerance is in the path's unit.
    EXPECT_NEAR(origin[0] * 1000.0, start.getX(), 1e-6);
    EXPECT_NEAR(origin[1] * 1000.0, start.getY(), 1e-6);
    EXPECT_NEAR(origin[2] * 1000.0, start.getZ(), 1e-6);
    // The first point of the path that lies away from its start: tessellations of chained
    // segments repeat their common points.
    std::size_t next = 1;
    // With points at 0, 0 and 5 along a line, `next` goes from 1 to 2 and stops there. Taking the
    // second point unseen could give a step of length zero.
    while (next < path.size() && path[next].position.distance(start) < 1e-6) {
        ++next;
    }
    // If every point coincides with the start, `next` ends at the size of the path; stopping here
    // avoids reading past the end.
    ASSERT_LT(next, path.size());
    const Point& to = path[next].position;
    const std::array<double, 3> step{to.getX() - start.getX(), to.getY() - start.getY(),
                                     to.getZ() - start.getZ()};
    // The cosine of the angle between the first step and the arrow; dividing by both lengths makes
    // their units and sizes irrelevant. A step of (10, 0, 0) and an arrow of (0.02, 0, 0) give 0.2
    // / 0.2 = 1, and an arrow the other way gives -1.
    const double dot = (step[0] * arrow[0] + step[1] * arrow[1] + step[2] * arrow[2]) /
                       (length(step) * length(arrow));
    // Allows about 8 degrees, as the first straight step along a curve lies a little off the
    // curve's direction at its start.
    EXPECT_GT(dot, 0.99);
}

// Combines every row with Flip off and on, so a new row in the table brings two tests without
// further code.
INSTANTIATE_TEST_SUITE_P(CurveKindsAndStartPoints, DirectionTable,
                         ::testing::Combine(::testing::ValuesIn(cases), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Case, bool>>& info) {
                             // LineInside gives the tests LineInside and LineInsideFlipped.
                             // GoogleTest needs these names to be unique and made of letters and
                             // digits, so a row's name must be free of spaces and differ from the
                             // others.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Flipped" : "");
                         });

} // namespace
