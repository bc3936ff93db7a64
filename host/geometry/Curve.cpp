#include "geometry/Curve.h"

#include "geometry/ArcLength.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace swhost::geometry {

namespace {

// Samples per piece when measuring how far the curve strays from a chord.
constexpr int kDeviationSamples = 8;
// A piece is accepted a little inside the tolerances: the sampled deviation may miss the true
// maximum by a few per cent.
constexpr double kAcceptFactor = 0.98;
// Splits aim well inside the tolerances so that most new pieces pass at the first check.
constexpr double kTargetFactor = 0.9;
constexpr double kMaxSplit = 1024.0;

struct Tolerances {
    double chord;
    double length;
    // The curve promises that the parts of a split piece pass the check (splitPartsFit).
    bool splitPartsFit;
};

double distanceToSegment(const Vec3& p, const Vec3& a, const Vec3& b) {
    const Vec3 ab = b - a;
    const double ab2 = dot(ab, ab);
    const double s = ab2 > 0.0 ? std::clamp(dot(p - a, ab) / ab2, 0.0, 1.0) : 0.0;
    return distance(p, a + ab * s);
}

class Subdivision {
public:
    Subdivision(const Curve& curve, Tolerances tolerances, std::vector<Vec3>& out)
        : curve_(curve), tolerances_(tolerances), out_(out) {}

    // Appends the points after pa up to and including pb.
    void append(double ta, const Vec3& pa, double tb, const Vec3& pb) {
        const double mid = ta + 0.5 * (tb - ta);
        double deviation = 0.0;
        for (int k = 1; k < kDeviationSamples; ++k) {
            const Vec3 q = curve_.evaluate(ta + (tb - ta) * k / kDeviationSamples).point;
            deviation = std::max(deviation, distanceToSegment(q, pa, pb));
        }
        const double excess = arcLength(curve_, ta, tb) - distance(pa, pb);
        const bool fits = deviation <= kAcceptFactor * tolerances_.chord &&
                          excess <= kAcceptFactor * tolerances_.length;
        if (fits || mid <= ta || mid >= tb) {
            take(pb);
            return;
        }
        // Deviation grows with the square of the piece, the length excess with its cube.
        const double split =
            std::max({2.0, std::ceil(std::sqrt(deviation / (kTargetFactor * tolerances_.chord))),
                      std::ceil(std::cbrt(excess / (kTargetFactor * tolerances_.length)))});
        const int pieces = static_cast<int>(std::min(split, kMaxSplit));
        const bool partsFit = tolerances_.splitPartsFit && split < kMaxSplit;
        double t = ta;
        Vec3 p = pa;
        for (int k = 1; k <= pieces; ++k) {
            const double next = k == pieces ? tb : ta + (tb - ta) * k / pieces;
            const Vec3 q = k == pieces ? pb : curve_.evaluate(next).point;
            if (partsFit) {
                take(q);
            } else {
                append(t, p, next, q);
            }
            t = next;
            p = q;
        }
    }

private:
    void take(const Vec3& p) {
        if (out_.size() == maxTessellationPoints) {
            throw TessellationLimit();
        }
        out_.push_back(p);
    }

    const Curve& curve_;
    Tolerances tolerances_;
    std::vector<Vec3>& out_;
};

void checkTolerance(double tolerance) {
    if (!(tolerance > 0.0) || !std::isfinite(tolerance)) {
        throw std::invalid_argument("A tessellation tolerance must be a positive number.");
    }
}

} // namespace

TessellationLimit::TessellationLimit()
    : std::length_error("A tessellation may give at most " + std::to_string(maxTessellationPoints) +
                        " points.") {}

std::vector<double> Curve::evenBreaks(double t0, double t1, double maxStep) {
    const int pieces = static_cast<int>(std::ceil((t1 - t0) / maxStep));
    std::vector<double> breaks;
    for (int k = 1; k < pieces; ++k) {
        breaks.push_back(t0 + (t1 - t0) * k / pieces);
    }
    return breaks;
}

std::vector<Vec3> Curve::tessellate(double chordTolerance, double lengthTolerance, const Vec3& from,
                                    const Vec3& to) const {
    checkTolerance(chordTolerance);
    checkTolerance(lengthTolerance);
    double t0 = reverseEvaluate(from);
    double t1 = reverseEvaluate(to);
    if (isClosed()) {
        // A closed curve is run forward, across its seam if need be.
        const double period = endParameter() - startParameter();
        if (from == to || t1 <= t0) {
            t1 += period;
        }
    }
    const bool backward = t1 < t0;
    const Vec3& first = backward ? to : from;
    const Vec3& last = backward ? from : to;
    if (backward) {
        std::swap(t0, t1);
    }

    std::vector<Vec3> points{first};
    if (t0 < t1) {
        Subdivision subdivision(
            *this,
            {chordTolerance, lengthTolerance, splitPartsFit(chordTolerance, lengthTolerance)},
            points);
        double t = t0;
        Vec3 p = first;
        for (double next : initialBreaks(t0, t1)) {
            const Vec3 q = evaluate(next).point;
            subdivision.append(t, p, next, q);
            t = next;
            p = q;
        }
        subdivision.append(t, p, t1, last);
    } else {
        points.push_back(last);
    }
    if (backward) {
        std::reverse(points.begin(), points.end());
    }
    return points;
}

} // namespace swhost::geometry
