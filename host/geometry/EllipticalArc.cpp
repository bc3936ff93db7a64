/*
 * Runs an ellipse as a curve over its eccentric angle. The constructor settles the axes, then the
 * start angle, then the sweep, each step relying on the one before; evaluate adds the start angle
 * back to its parameter. The closest point and the length are found numerically, through
 * closestParameter and arcLength, which call evaluate in turn.
 */
#include "geometry/EllipticalArc.h"

#include "geometry/ArcLength.h"
#include "geometry/ClosestParameter.h"

#include <cmath>
#include <stdexcept>

namespace swhost::geometry {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kQuarterTurn = 0.25 * kTwoPi;
// Samples of a full turn before the closest point is refined; dense enough for the flat ends
// of eccentric ellipses.
constexpr int kClosestSamples = 128;
constexpr int kLengthPieces = 64;

} // namespace

EllipticalArc::EllipticalArc(const Vec3& center, const Vec3& majorAxis, double minorRadius,
                             const Vec3& normal, const Vec3& start, const Vec3& end)
    : center_(center), start_(start), end_(end), u_(normalized(majorAxis)),
      majorRadius_(geometry::length(majorAxis)), minorRadius_(minorRadius) {
    // Negated comparisons refuse NaN radii too.
    if (!(majorRadius_ > 0.0) || !(minorRadius_ > 0.0)) {
        throw std::invalid_argument("An ellipse needs positive radii.");
    }
    v_ = cross(normalized(normal), u_);
    const double vLength = geometry::length(v_);
    if (!(vLength > 1e-12)) {
        throw std::invalid_argument("An ellipse needs a normal across its major axis.");
    }
    // The cross product is shorter than 1 when the normal is tilted, so it is scaled back to a
    // unit vector.
    v_ = v_ / vLength;
    startAngle_ = eccentricAngleOf(start);
    sweep_ = kTwoPi;
    if (start_ != end_) {
        // The remainder lies within half a turn either way, and a negative one gains a full turn:
        // from 170 to -170 degrees gives 20, from 0 to -90 gives 270.
        const double angle = std::remainder(eccentricAngleOf(end) - startAngle_, kTwoPi);
        sweep_ = angle > 0.0 ? angle : angle + kTwoPi;
    }
}

double EllipticalArc::eccentricAngleOf(const Vec3& p) const {
    const Vec3 d = p - center_;
    // Dividing by the radii maps the ellipse onto a unit circle. With radii 2 and 1, the point at
    // (1.414, 0.707) along the axes has the angle 45 degrees, though it is seen at about 27.
    return std::atan2(dot(d, v_) / minorRadius_, dot(d, u_) / majorRadius_);
}

CurvePoint EllipticalArc::evaluate(double t) const {
    const double angle = startAngle_ + t;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const Vec3 derivative = v_ * (minorRadius_ * c) - u_ * (majorRadius_ * s);
    if (t == 0.0) {
        return {start_, derivative};
    }
    if (t == sweep_) {
        return {end_, derivative};
    }
    return {center_ + u_ * (majorRadius_ * c) + v_ * (minorRadius_ * s), derivative};
}

double EllipticalArc::reverseEvaluate(const Vec3& p) const {
    // Tested before the end, so that the seam of a full ellipse answers 0.0 and not the sweep.
    if (p == start_) {
        return 0.0;
    }
    if (p == end_) {
        return sweep_;
    }
    if (!isClosed()) {
        // Keeps the density of a full turn: a quarter turn gets 32 samples, and rounding up leaves
        // at least one.
        const int samples = static_cast<int>(std::ceil(kClosestSamples * sweep_ / kTwoPi));
        return closestParameter(*this, p, 0.0, sweep_, samples, false);
    }
    // Periodic, so that a minimum next to the seam can be bracketed across it; the result is then
    // wrapped back.
    const double t = closestParameter(*this, p, 0.0, kTwoPi, kClosestSamples, true);
    // Only the start itself answers 0.0; a point just before the seam answers nearly a turn.
    if (t < 0.0) {
        return t + kTwoPi;
    }
    return t >= kTwoPi ? t - kTwoPi : t;
}

double EllipticalArc::length() const {
    return arcLength(*this, 0.0, sweep_, kLengthPieces);
}

std::vector<double> EllipticalArc::initialBreaks(double t0, double t1) const {
    return evenBreaks(t0, t1, kQuarterTurn);
}

} // namespace swhost::geometry
