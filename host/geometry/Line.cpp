/*
 * Evaluates a straight segment from the unit direction and length worked out once in the
 * constructor, so neither evaluate nor reverseEvaluate needs a search.
 */
#include "geometry/Line.h"

#include <algorithm>
#include <stdexcept>

namespace swhost::geometry {

Line::Line(const Vec3& start, const Vec3& end)
    : start_(start), end_(end), length_(distance(start, end)), direction_(normalized(end - start)) {
    // Written as a negation so that a NaN length is refused too.
    if (!(length_ > 0.0)) {
        throw std::invalid_argument("A line needs two distinct end points.");
    }
}

CurvePoint Line::evaluate(double t) const {
    // Both ends come back as stored, since start plus direction times length could miss the end by
    // rounding.
    if (t == 0.0) {
        return {start_, direction_};
    }
    if (t == length_) {
        return {end_, direction_};
    }
    return {start_ + direction_ * t, direction_};
}

double Line::reverseEvaluate(const Vec3& p) const {
    if (p == start_) {
        return 0.0;
    }
    if (p == end_) {
        return length_;
    }
    return std::clamp(dot(p - start_, direction_), 0.0, length_);
}

std::vector<double> Line::initialBreaks(double, double) const {
    return {};
}

} // namespace swhost::geometry
