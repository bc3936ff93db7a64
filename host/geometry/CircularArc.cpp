#include "geometry/CircularArc.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace swhost::geometry {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kQuarterTurn = 0.25 * kTwoPi;
// The measured deviation and excess of a piece are off by at most about 3e-16 times the
// circle's extent; tolerances this far above cannot be tipped across the margin by it.
constexpr double kRoundingMargin = 1e-12;

} // namespace

CircularArc::CircularArc(const Vec3& center, const Vec3& normal, const Vec3& start, const Vec3& end)
    : center_(center), start_(start), end_(end), radius_(distance(start, center)) {
    if (!(radius_ > 0.0)) {
        throw std::invalid_argument("An arc needs a start point away from its centre.");
    }
    u_ = (start - center) / radius_;
    v_ = cross(normalized(normal), u_);
    const double vLength = geometry::length(v_);
    if (!(vLength > 1e-12)) {
        throw std::invalid_argument("An arc needs a normal across its radius.");
    }
    v_ = v_ / vLength;
    sweep_ = kTwoPi;
    if (start_ != end_) {
        const Vec3 d = end - center;
        const double angle = std::atan2(dot(d, v_), dot(d, u_));
        sweep_ = angle > 0.0 ? angle : angle + kTwoPi;
    }
}

CurvePoint CircularArc::evaluate(double t) const {
    const double c = std::cos(t);
    const double s = std::sin(t);
    const Vec3 derivative = (v_ * c - u_ * s) * radius_;
    if (t == 0.0) {
        return {start_, derivative};
    }
    if (t == sweep_) {
        return {end_, derivative};
    }
    return {center_ + (u_ * c + v_ * s) * radius_, derivative};
}

double CircularArc::reverseEvaluate(const Vec3& p) const {
    if (p == start_) {
        return 0.0;
    }
    if (p == end_) {
        return sweep_;
    }
    const Vec3 d = p - center_;
    double angle = std::atan2(dot(d, v_), dot(d, u_));
    if (angle < 0.0) {
        angle += kTwoPi;
    }
    if (isClosed() || angle <= sweep_) {
        return angle;
    }
    // Beyond the arc: the nearer end, counted around the gap.
    return angle - sweep_ < kTwoPi - angle ? sweep_ : 0.0;
}

std::vector<double> CircularArc::initialBreaks(double t0, double t1) const {
    return evenBreaks(t0, t1, kQuarterTurn);
}

// Every piece of a circle of one angle is congruent, and pieces are at most a quarter turn. A
// split into n parts aims at 0.9 of each tolerance assuming deviation falls with n squared and
// excess with n cubed; on a circle they fall slightly slower, so that a part reaches at most
// 1.053 times the aim in deviation and 1.032 times in excess: 0.95 and 0.93 of the tolerance,
// inside the 0.98 a part must meet. Only rounding could tip a part the other way, and it is
// far below tolerances above the margin.
bool CircularArc::splitPartsFit(double chordTolerance, double lengthTolerance) const {
    const double scale =
        std::max({std::abs(center_.x), std::abs(center_.y), std::abs(center_.z)}) + radius_;
    return std::min(chordTolerance, lengthTolerance) >= kRoundingMargin * scale;
}

} // namespace swhost::geometry
