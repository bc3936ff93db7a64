/*
 * Checks two functions that work as a pair: findStartPointSpan reports the indices i and j of the
 * two neighbouring points a start point lies between, and rotateToStartPoint takes those indices
 * and reorders the polyline so that it begins at that point. The reordered points are turned into
 * a short text of indices, so an expected order can be read at a glance. Closed and open polylines
 * are covered in both directions, then the limits of the search.
 */
#include "MathApplication.h"

#include "toolPathModel/StartPointPlacement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

class StartPointPlacement : public ::testing::Test {
protected:
    // A regular hexagon of radius 0.01 m, its first vertex repeated last: P[0] ... P[6].
    std::vector<Point> hexagon() const {
        std::vector<Point> points;
        for (int k = 0; k <= 6; ++k) {
            // The modulo gives k = 6 the angle 0 again, so the last vertex equals the first
            // exactly; the sine of a computed full turn would be slightly off zero.
            const double angle = M_PI / 3 * (k % 6);
            points.emplace_back(0.01 * std::cos(angle), 0.01 * std::sin(angle), 0);
        }
        return points;
    }

    static Point between(const Point& a, const Point& b) {
        return Point((a.getX() + b.getX()) / 2, (a.getY() + b.getY()) / 2,
                     (a.getZ() + b.getZ()) / 2);
    }

    // "S 3 4 5 0 1 2 S": the start point as S, every other point by its index in the polyline.
    static std::string describe(const std::vector<Point>& result, const std::vector<Point>& points,
                                const Point& start) {
        std::string text;
        for (const auto& point : result) {
            // A point that matches neither the start nor a vertex stays "?", so an unexpected
            // point fails the text comparison.
            std::string name = "?";
            if (isEqual(point, start, 1e-12)) {
                name = "S";
            } else {
                // The lowest matching index wins, so the closing vertex P[6] of the hexagon reads
                // as 0.
                for (std::size_t k = 0; k < points.size(); ++k) {
                    if (isEqual(point, points[k], 1e-12)) {
                        name = std::to_string(k);
                        break;
                    }
                }
            }
            text += (text.empty() ? "" : " ") + name;
        }
        return text;
    }

    TestSupport::PublishedMathApplication application;
};

} // namespace

TEST_F(StartPointPlacement, ClosedPolylineGoesOnceAroundFromTheStartPoint) {
    const auto points = hexagon();
    const Point start = between(points[2], points[3]);
    // No valid index is -1, so a search that left i and j untouched would fail the checks below.
    int i = -1;
    int j = -1;
    ASSERT_TRUE(findStartPointSpan(points, start, 1e-5, i, j));
    EXPECT_EQ(i, 2);
    EXPECT_EQ(j, 3);
    // Forward travel leaves S towards j = 3 and comes back through i = 2. The seven input points
    // give eight: S, the six distinct vertices and S again, with the repeated vertex kept once.
    EXPECT_EQ(describe(rotateToStartPoint(points, start, i, j, false), points, start),
              "S 3 4 5 0 1 2 S");
    EXPECT_EQ(describe(rotateToStartPoint(points, start, i, j, true), points, start),
              "S 2 1 0 5 4 3 S");

    // This span ends on the repeated vertex P[6], which reads as 0; the next point has to be 1,
    // not a second 0.
    const Point onLastSpan = between(points[5], points[6]);
    EXPECT_EQ(describe(rotateToStartPoint(points, onLastSpan, 5, 6, false), points, onLastSpan),
              "S 0 1 2 3 4 5 S");
}

TEST_F(StartPointPlacement, OpenPolylineRunsFromTheStartPointToTheEndItFaces) {
    const std::vector<Point> line{Point(0, 0, 0), Point(0.02, 0, 0)};
    const Point middle(0.005, 0, 0);
    int i = -1;
    int j = -1;
    ASSERT_TRUE(findStartPointSpan(line, middle, 1e-5, i, j));
    // An open polyline is not closed with a second S: the points behind the start are dropped, and
    // the reversed run goes from i down to index 0.
    EXPECT_EQ(describe(rotateToStartPoint(line, middle, i, j, false), line, middle), "S 1");
    EXPECT_EQ(describe(rotateToStartPoint(line, middle, i, j, true), line, middle), "S 0");

    auto arc = hexagon();
    // P[0] to P[3] remain, so the ends no longer meet and the same points count as open.
    arc.resize(4);
    const Point start = between(arc[1], arc[2]);
    EXPECT_EQ(describe(rotateToStartPoint(arc, start, 1, 2, false), arc, start), "S 2 3");
    EXPECT_EQ(describe(rotateToStartPoint(arc, start, 1, 2, true), arc, start), "S 1 0");
}

TEST_F(StartPointPlacement, SpanSearchTakesTheFirstSpanWithinMaxOfToleranceAndOneMicron) {
    const std::vector<Point> line{Point(0, 0, 0), Point(0.01, 0, 0), Point(0.02, 0, 0)};
    int i = -1;
    int j = -1;
    // On the shared vertex the first span wins.
    ASSERT_TRUE(findStartPointSpan(line, Point(0.01, 0, 0), 1e-5, i, j));
    EXPECT_EQ(i, 0);
    EXPECT_EQ(j, 1);

    // Off the middle of the second span, the detour is 100 h^2 for a span of 0.01 m.
    struct Case {
        double offset;
        double tolerance;
        bool found;
    };
    // The second and third rows share one offset, so the tolerance alone changes the answer.
    const Case cases[] = {
        {std::sqrt(5e-9), 1e-7, true},  // detour 5e-7: the search never goes below 1e-6
        {std::sqrt(2e-8), 1e-7, false}, // detour 2e-6
        {std::sqrt(2e-8), 1e-5, true},
        {0.001, 1e-5, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(findStartPointSpan(line, Point(0.015, c.offset, 0), c.tolerance, i, j), c.found)
            << c.offset << " within " << c.tolerance;
    }
    // One point or none forms no span, so the search reports false even when the start equals the
    // only point.
    EXPECT_FALSE(findStartPointSpan({Point(0, 0, 0)}, Point(0, 0, 0), 1e-5, i, j));
    EXPECT_FALSE(findStartPointSpan({}, Point(0, 0, 0), 1e-5, i, j));
}
