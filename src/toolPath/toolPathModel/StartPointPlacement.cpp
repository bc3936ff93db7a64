/*
 * Works on plain point lists by distance and index, without asking the sketch. rotateToStartPoint
 * relies on the indexes that findStartPointSpan sets, so it may be called only after a search that
 * returned true.
 */
#include "toolPathModel/StartPointPlacement.h"

#include <boost/numeric/conversion/cast.hpp>
#include <gsl/gsl>

#include <cmath>
#include <cstddef>

namespace {

// Lower limit for the tolerance: with zero, rounding in the three distances could reject a point
// that lies on the span.
constexpr double smallestSpanTolerance = 1e-6;

// Indexes first to last, counting down when first is greater.
void appendRange(std::vector<Point>& result, const std::vector<Point>& points, int first,
                 int last) {
    // Both ends are included: 2 to 0 gives 2, 1, 0, and equal indexes give one point. An empty
    // range cannot be expressed, so callers must test for it first.
    const int step = first <= last ? 1 : -1;
    for (int k = first; k != last + step; k += step) {
        result.push_back(points[static_cast<std::size_t>(k)]);
    }
}

} // namespace

bool findStartPointSpan(const std::vector<Point>& points, const Point& startPoint, double tolerance,
                        int& i, int& j) {
    const double e = tolerance > smallestSpanTolerance ? tolerance : smallestSpanTolerance;
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const Point& from = points[k];
        const Point& to = points[k + 1];
        // Zero on the span and larger the further off it: for the span (0,0,0) to (4,0,0), the
        // point (2,1.5,0) gives 2.5 + 2.5 - 4 = 1. Rounding can make it slightly negative, hence
        // the absolute value below.
        const double detour =
            (startPoint.distance(to) + startPoint.distance(from)) - from.distance(to);
        if (std::abs(detour) < e) {
            i = boost::numeric_cast<int>(k);
            j = boost::numeric_cast<int>(k + 1);
            return true;
        }
    }
    return false;
}

std::vector<Point> rotateToStartPoint(const std::vector<Point>& points, const Point& startPoint,
                                      int i, int j, bool flip) {
    const int last = boost::numeric_cast<int>(points.size()) - 1;
    Expects(i >= 0 && j == i + 1 && j <= last);
    std::vector<Point> result{startPoint};
    // Joining P[n-2] back to P[0] is right only when P[n-1] repeats P[0]; on an open curve it
    // would cut the curve short and never reach its end.
    if (!(points.front() == points.back())) {
        if (flip) {
            appendRange(result, points, i, 0);
        } else {
            appendRange(result, points, j, last);
        }
        return result;
    }
    if (flip) {
        appendRange(result, points, i, 0);
        if (last - 1 >= j) {
            appendRange(result, points, last - 1, j);
        }
    } else {
        // With four points and j = 3 nothing is left between j and last - 1 = 2; without the test
        // appendRange would count down and add P3 and P2.
        if (last - 1 >= j) {
            appendRange(result, points, j, last - 1);
        }
        appendRange(result, points, 0, i);
    }
    result.push_back(startPoint);
    return result;
}
