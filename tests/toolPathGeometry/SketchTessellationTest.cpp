/*
 * Tessellates whole sketches and checks the order, direction and end points of the resulting list.
 * A sketch's segments are chained end to end, each curve is turned into points, and the points are
 * converted to model space, reversed where the chain runs against the curve. The fixture's
 * tessellate chooses between the calls with and without a start point. Expected lists are exact
 * for lines; for circles, arcs and splines the tests check the ends and the sense of travel.
 * Further tests cover host failures, references given back, the closed test and the conversion on
 * its own.
 */
#include "HostDocuments.h"

#include "toolPathModel/Chaining.h"
#include "toolPathModel/CurveTessellation.h"
#include "toolPathModel/SketchTessellation.h"
#include "utils/Exceptions.h"
#include "utils/MathWrappers.h"
#include "utils/SketchWrappers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using SldWorks::ISketch;
using SldWorks::ISketchPoint;
using swhost::Fault;

namespace {

// Sketches on a plane at the document's origin: sketch space is model space.
constexpr swhost::model::ObjectId openChain = 100;
constexpr swhost::model::ObjectId loop = 110;
constexpr swhost::model::ObjectId tee = 121;
constexpr swhost::model::ObjectId circle = 130;
constexpr swhost::model::ObjectId splineAndLine = 140;
constexpr swhost::model::ObjectId linesAndArc = 150;
constexpr swhost::model::ObjectId line = 160;
constexpr swhost::model::ObjectId constructionOnly = 190;

// Opens the document anew for each test; ids name the sketches and the points inside them.
class SketchTessellation : public HostDocuments {
protected:
    std::vector<Point> tessellate(swhost::model::ObjectId sketchId,
                                  std::optional<swhost::model::ObjectId> startPointId, bool flip,
                                  double tolerance = 1e-5) {
        const auto sketch = object<ISketch>(document, {sketchId});
        if (!startPointId) {
            return tessellateWithoutStartPoint(sketch.p, flip, tolerance);
        }
        // Made anew for each call, so no row sees a point that another row has already used.
        Point startPoint = startPointOf(*startPointId);
        return tessellateWithStartPoint(sketch.p, startPoint, flip, tolerance);
    }

    // These are sketch coordinates. They can be compared with tessellated points directly because
    // the two spaces coincide for these sketches.
    Point startPointOf(swhost::model::ObjectId id) {
        const auto coordinates = getPointCoordinates(object<ISketchPoint>(document, {id}));
        return Point(coordinates[0], coordinates[1], coordinates[2]);
    }

    swhost::Document* document = open("sketches.json");
};

// Marks a row without a start point, which sends it to tessellateWithoutStartPoint.
std::optional<swhost::model::ObjectId> none;

// Corners of the open chain and of the loop, in metres.
const Xyz p0{0, 0, 0};
const Xyz p1{0.01, 0, 0};
const Xyz p2{0.01, 0.01, 0};
const Xyz p3{0.02, 0.01, 0};
// Fourth corner of the loop p0, p1, p2, q3; the open chain goes from p2 to p3 instead.
const Xyz q3{0, 0.01, 0};

// The result lies between -pi and pi and jumps at the negative x axis, so comparing two angles
// makes sense just away from there.
double angleOf(const Point& p) {
    return std::atan2(p.getY(), p.getX());
}

} // namespace

// Lines tessellate to their two end points, so the whole list is known; where two chained
// lines meet their common point stands twice.
TEST_F(SketchTessellation, LinesComeOutInChainOrderForEveryStartPointAndFlip) {
    struct Case {
        const char* name;
        swhost::model::ObjectId sketch;
        std::optional<swhost::model::ObjectId> startPoint;
        // Without a start point flip reverses the list: p3 to p0 becomes p0 to p3. With one it
        // takes the other way out of that point. From the inner vertex 102 that gives p1, p2, p2,
        // p3 or, flipped, p1, p0; from a free end there is no other way, so the list is empty.
        bool flip;
        // In metres. An empty list is a real expectation, since the sizes are compared first.
        std::vector<Xyz> points;
    };
    const Case cases[] = {
        {"open chain stored out of order", openChain, none, false, {p3, p2, p2, p1, p1, p0}},
        {"open chain, flipped", openChain, none, true, {p0, p1, p1, p2, p2, p3}},
        {"open chain from a free end", openChain, 101, false, {p0, p1, p1, p2, p2, p3}},
        {"open chain from a free end, flipped", openChain, 101, true, {}},
        {"open chain from its other end", openChain, 104, false, {p3, p2, p2, p1, p1, p0}},
        {"open chain from an inner vertex", openChain, 102, false, {p1, p2, p2, p3}},
        {"open chain from an inner vertex, flipped", openChain, 102, true, {p1, p0}},
        {"closed loop", loop, none, false, {p0, p1, p1, p2, p2, q3, q3, p0}},
        {"closed loop, flipped", loop, none, true, {p0, q3, q3, p2, p2, p1, p1, p0}},
        {"loop from its second corner", loop, 112, false, {p1, p0, p0, q3, q3, p2, p2, p1}},
        {"loop from its second corner, flipped", loop, 112, true, {p1, p2, p2, q3, q3, p0, p0, p1}},
        {"T junction", tee, none, false, {p0, p1, p1, p2}},
        {"single line", line, none, false, {{0, 0, 0}, {0.02, 0, 0}}},
        {"single line, flipped", line, none, true, {{0.02, 0, 0}, {0, 0, 0}}},
        {"single line from its end", line, 162, false, {{0.02, 0, 0}, {0, 0, 0}}},
        {"single line from its start, flipped", line, 161, true, {}},
        {"start point inside a line", line, 163, false, {{0.005, 0, 0}, {0.02, 0, 0}}},
        {"start point inside a line, flipped", line, 163, true, {{0.005, 0, 0}, {0, 0, 0}}},
        {"start point beside a line", line, 164, false, {}},
        {"construction geometry and text only", constructionOnly, none, false, {}},
        {"construction geometry with a start point", constructionOnly, 191, true, {}},
    };
    // A start point inside a line cuts it, and the path keeps the part on the chosen side; a point
    // beside the line belongs to no segment and gives nothing. At the T junction the chain follows
    // a single branch, p0, p1, p2, and leaves the rest out.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectCoordinates(coordinatesOf(tessellate(c.sketch, c.startPoint, c.flip)), c.points,
                          1e-12);
    }
}

// A circle has no free end, so the path begins at its seam, here (0.01, 0, 0), unless a start
// point lies elsewhere on it.
TEST_F(SketchTessellation, CircleRunsFromItsSeamOrFromAPointOnIt) {
    const double radius = 0.01;
    for (const bool flip : {false, true}) {
        SCOPED_TRACE(flip ? "flipped" : "not flipped");
        const auto around = tessellate(circle, none, flip);
        ASSERT_GT(around.size(), 8u);
        for (const auto& p : around) {
            EXPECT_NEAR(std::hypot(p.getX(), p.getY()), radius, 1e-12);
        }
        expectCoordinates(coordinatesOf(std::vector<Point>{around.front(), around.back()}),
                          {{radius, 0, 0}, {radius, 0, 0}}, 1e-12);
        // Counter-clockwise from the seam unless flipped.
        EXPECT_EQ(around[1].getY() > 0, !flip);

        // From the seam the circle runs from its end to its start, flip or not.
        const auto fromSeam = tessellate(circle, 131, flip);
        // A start point on the seam cuts nothing, so the number of points stays the same.
        ASSERT_EQ(fromSeam.size(), around.size());
        EXPECT_LT(fromSeam[1].getY(), 0);
        EXPECT_NEAR(fromSeam.back().getX(), radius, 1e-12);
    }

    const auto around = tessellate(circle, none, false);
    const Point onCircle = startPointOf(132);
    const auto forward = tessellate(circle, 132, false);
    const auto backward = tessellate(circle, 132, true);
    for (const auto* restarted : {&forward, &backward}) {
        // With n points the uncut circle has n - 1 different ones, the seam standing at both ends.
        // Cut elsewhere, it keeps those n - 1 and has the start point at both ends: n + 1.
        ASSERT_EQ(restarted->size(), around.size() + 1);
        EXPECT_TRUE(restarted->front() == onCircle);
        EXPECT_TRUE(restarted->back() == onCircle);
    }
    // The start point lies at 1 radian: forward goes on to larger angles.
    EXPECT_GT(angleOf(forward[1]), 1.0);
    EXPECT_LT(angleOf(backward[1]), 1.0);
    // Together with the line above this puts the point between the seam and the start point, so
    // the backward run has not skipped past the seam.
    EXPECT_GT(angleOf(backward[1]), 0.0);
}

TEST_F(SketchTessellation, CurvesChainWithLinesThroughTheirEndPoints) {
    // The line comes first and has the free end; the spline follows reversed.
    const auto points = tessellate(splineAndLine, none, false);
    // Two points of the line, the spline's first and at least two more, so the loop below has
    // something to compare.
    ASSERT_GT(points.size(), 4u);
    expectCoordinates(coordinatesOf(std::vector<Point>{points[0], points[1], points[2]}),
                      {{0.03, 0, 0}, {0.02, 0, 0}, {0.02, 0, 0}}, 1e-15);
    EXPECT_NEAR(points.back().getX(), 0.0, 1e-15);
    EXPECT_NEAR(points.back().getY(), 0.0, 1e-15);
    // Begins at 3 because points 1 and 2 are the same joint at x = 0.02. From there the reversed
    // spline must lead steadily back towards x = 0.
    for (std::size_t k = 3; k < points.size(); ++k) {
        EXPECT_LT(points[k].getX(), points[k - 1].getX()) << "point " << k;
    }

    // Line, arc bulging beyond x = 0.02, line, line, back at the origin.
    const auto mixed = tessellate(linesAndArc, none, false);
    // Nine points or more: three up to the arc's start, five from its end on, and so at least one
    // between them for the loop below.
    ASSERT_GT(mixed.size(), 8u);
    expectCoordinates(coordinatesOf(std::vector<Point>{mixed[0], mixed[1], mixed[2]}),
                      {{0, 0, 0}, {0.02, 0, 0}, {0.02, 0, 0}}, 1e-15);
    // The arc's last point, then the two lines with their two points each.
    const auto arcEnd = mixed.end() - 5;
    // Leaves out the arc's two end points, which lie at x = 0.02 itself and not beyond it.
    for (auto p = mixed.begin() + 3; p != arcEnd; ++p) {
        EXPECT_GT(p->getX(), 0.02);
    }
    expectCoordinates(coordinatesOf(std::vector<Point>(arcEnd, mixed.end())),
                      {{0.02, 0.01, 0}, {0.02, 0.01, 0}, {0, 0.01, 0}, {0, 0.01, 0}, {0, 0, 0}},
                      1e-15);
}

// A failure at any of these steps has to surface as an exception; a shortened list would look like
// a valid path.
TEST_F(SketchTessellation, HostFailuresAbandonTheWholeList) {
    const std::string eFail = " error code : -2147467259";
    struct Case {
        const char* member;
        // falseFlag and S_FALSE on GetEndParams share one message, so the flag the call returns
        // counts as much as its status.
        Fault fault;
        swhost::model::ObjectId sketch;
        std::optional<swhost::model::ObjectId> startPoint;
        bool flip;
        std::string message;
    };
    const Case cases[] = {
        {"ISketch::GetSketchSegments", Fault::failure(E_FAIL), loop, none, false,
         "Can't get sketch segment. In function createMappedSegments()." + eFail},
        {"ICurve::GetTessPts", Fault::failure(E_FAIL), openChain, none, false,
         "Can't get curve tesselation points. In function tess()." + eFail},
        {"ICurve::GetEndParams", Fault::falseFlag(), splineAndLine, none, false,
         "Can't get curve parameters. In function getCurveFinitePoints()."},
        {"ICurve::GetEndParams", Fault::failure(S_FALSE), splineAndLine, none, false,
         "Can't get curve parameters. In function getCurveFinitePoints()."},
        {"ISketch::GetSketchContours", Fault::failure(E_FAIL), loop, 112, true,
         "Failed to getSketch contour. In function isClosed()" + eFail},
        {"IMathPoint::MultiplyTransform", Fault::nullObject(), line, none, false,
         "Failed to multiply transform to object. Function getTransformed()."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        // Removes what an earlier row may have left unused, so each row meets its own fault.
        session().faults.clear();
        session().faults.inject(c.member, c.fault);
        try {
            tessellate(c.sketch, c.startPoint, c.flip);
            ADD_FAILURE() << "no failure";
        } catch (const std::exception& failure) {
            EXPECT_EQ(failure.what(), c.message);
        }
    }
}

// The sketch and the start point are taken before the snapshot and so belong to the starting
// state. What the ledger shows afterwards can come just from the tessellation.
TEST_F(SketchTessellation, GivesBackEveryHostObjectItTook) {
    const auto sketch = object<ISketch>(document, {loop});
    Point startPoint = startPointOf(112);
    const auto before = session().ledger.snapshot();
    {
        // The block ends the life of the copy and of the points before the ledger is compared;
        // their host objects would otherwise show up as changes.
        Point copy = startPoint;
        const auto points = tessellateWithStartPoint(sketch.p, copy, true, 1e-5);
        // Four lines with two points each.
        EXPECT_EQ(points.size(), 8u);
    }
    EXPECT_EQ(session().ledger.changesSince(before), std::vector<std::string>{});
}

// A sketch with construction geometry and text alone has no contour to ask, and counts as open
// instead of failing.
TEST_F(SketchTessellation, ClosedAsksTheFirstContourAndIsFalseWithoutOne) {
    EXPECT_TRUE(isClosed(object<ISketch>(document, {loop}).p));
    EXPECT_FALSE(isClosed(object<ISketch>(document, {openChain}).p));
    EXPECT_FALSE(isClosed(object<ISketch>(document, {constructionOnly}).p));
}

TEST_F(SketchTessellation, ConversionTakesFullTripletsAndTurnsReversedRecordsRound) {
    // No turn, just a move by 0.5 along x, so each application shows up in x.
    const auto move = createTransform(SldAppWrapper::getMathUtility().get(),
                                      {1, 0, 0, 0, 1, 0, 0, 0, 1, 0.5, 0, 0, 1, 0, 0, 0});
    // The conversion works from the values and the record's direction, so no curve is needed.
    const MappedSegment segment{Point(0, 0, 0), Point(1, 2, 3), nullptr};
    // Two full triplets and a leftover 9, which must be dropped and not read as the start of a
    // third point.
    const std::vector<double> values{0, 0, 0, 1, 2, 3, 9};
    expectCoordinates(coordinatesOf(convertTessellation(values, nullptr, move.get(),
                                                        OrientedSegment(segment, false))),
                      {{0.5, 0, 0}, {1.5, 2, 3}}, 1e-15);
    // The component transform applies after the sketch's.
    expectCoordinates(coordinatesOf(convertTessellation(values, move.get(), move.get(),
                                                        OrientedSegment(segment, true))),
                      {{2, 2, 3}, {1, 0, 0}}, 1e-15);
}
