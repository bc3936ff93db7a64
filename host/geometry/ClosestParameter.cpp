/*
 * Finds the curve parameter nearest to a point in two stages: a coarse scan over equal steps picks
 * the best sample, then the sign of the distance slope picks the neighbour with which it brackets
 * the minimum. The root search narrows that bracket.
 */
#include "geometry/ClosestParameter.h"

#include <algorithm>
#include <cmath>

namespace swhost::geometry {

namespace {

// Half the derivative of the squared distance from p to the curve point at t.
double distanceSlope(const Curve& curve, const Vec3& p, double t) {
    const CurvePoint c = curve.evaluate(t);
    return dot(c.point - p, c.derivative);
}

double squaredDistance(const Curve& curve, const Vec3& p, double t) {
    const Vec3 d = curve.evaluate(t).point - p;
    return dot(d, d);
}

// Illinois variant of regula falsi: keeps a sign change bracketed and converges fast.
double slopeRoot(const Curve& curve, const Vec3& p, double a, double fa, double b, double fb) {
    // Which end moved last: -1 for a, 1 for b.
    int side = 0;
    for (int iteration = 0; iteration < 200; ++iteration) {
        double c = (a * fb - b * fa) / (fb - fa);
        // Written negated so that a NaN also falls back to the midpoint.
        if (!(c > a && c < b)) {
            c = 0.5 * (a + b);
        }
        // Even the midpoint meets an end only when no double is left between a and b.
        if (c <= a || c >= b) {
            return c;
        }
        const double fc = distanceSlope(curve, p, c);
        if (fc == 0.0) {
            return c;
        }
        if ((fc < 0.0) == (fa < 0.0)) {
            a = c;
            fa = fc;
            // a has moved twice running while b stood still; halving b's slope pulls the next
            // estimate towards b.
            if (side == -1) {
                fb *= 0.5;
            }
            side = -1;
        } else {
            b = c;
            fb = fc;
            if (side == 1) {
                fa *= 0.5;
            }
            side = 1;
        }
    }
    return 0.5 * (a + b);
}

} // namespace

double closestParameter(const Curve& curve, const Vec3& p, double lo, double hi, int samples,
                        bool periodic) {
    const double step = (hi - lo) / samples;
    int best = 0;
    double bestDistance = squaredDistance(curve, p, lo);
    for (int k = 1; k <= samples; ++k) {
        // Uses hi itself, since lo + samples * step may miss it by rounding.
        const double d = squaredDistance(curve, p, k == samples ? hi : lo + k * step);
        // Strict, so the first of equally near samples wins.
        if (d < bestDistance) {
            best = k;
            bestDistance = d;
        }
    }
    const double t = best == samples ? hi : lo + best * step;
    double left = t - step;
    double right = t + step;
    if (!periodic) {
        left = std::max(left, lo);
        right = std::min(right, hi);
    }
    const double slope = distanceSlope(curve, p, t);
    if (slope == 0.0) {
        return t;
    }
    // The minimum lies on the side towards which the distance falls.
    const double other = slope < 0.0 ? right : left;
    // The clamped end of the range: the distance falls only outside it.
    if (other == t) {
        return t;
    }
    const double otherSlope = distanceSlope(curve, p, other);
    if (otherSlope == 0.0) {
        return other;
    }
    // No sign change to bracket, so the nearer of the two samples is the answer.
    if ((otherSlope < 0.0) == (slope < 0.0)) {
        return squaredDistance(curve, p, other) < bestDistance ? other : t;
    }
    // The bracket is passed in ascending order, with the falling slope on its left, so the root is
    // a minimum.
    return slope < 0.0 ? slopeRoot(curve, p, t, slope, other, otherSlope)
                       : slopeRoot(curve, p, other, otherSlope, t, slope);
}

} // namespace swhost::geometry
