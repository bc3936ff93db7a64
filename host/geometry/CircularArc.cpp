#include "geometry/CircularArc.h"

#include <cmath>
#include <stdexcept>

namespace swhost::geometry {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kQuarterTurn = 0.25 * kTwoPi;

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

} // namespace swhost::geometry
