#pragma once

#include "geometry/Vec3.h"

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace swhost::geometry {

// No tessellation gives more points. A circle of 1 m at a chord tolerance of 1e-5 m takes about
// 700 and one of 10 km about 70 000, so real parts stay far below it, while curves of absurd
// size or tolerances near rounding end here, within bounded time and memory.
constexpr std::size_t maxTessellationPoints = 100000;

// The tolerances would need more than maxTessellationPoints points.
class TessellationLimit : public std::length_error {
public:
    TessellationLimit();
};

struct CurvePoint {
    Vec3 point;
    Vec3 derivative; // first derivative with respect to the curve parameter
};

// A curve in its sketch's own space. Evaluation at the end parameters returns the stored end
// points bit for bit, so that vertices shared with neighbouring segments coincide exactly.
class Curve {
public:
    virtual ~Curve() = default;

    virtual double startParameter() const = 0;
    virtual double endParameter() const = 0;
    // Closed curves (full circle, full ellipse, closed spline) start and end on their seam.
    virtual bool isClosed() const = 0;

    // Defined for any t: closed curves repeat, open ones continue past their ends.
    virtual CurvePoint evaluate(double t) const = 0;
    // The parameter of the curve point closest to p, within the end parameters; defined for
    // points off the curve too. The stored end points answer their end parameters exactly.
    virtual double reverseEvaluate(const Vec3& p) const = 0;
    virtual double length() const = 0;

    // Points from `from` to `to` (both on the curve, both given back exactly as the first and the
    // last point) such that every chord lies within chordTolerance of the curve piece it
    // replaces and is shorter than that piece by at most lengthTolerance. A closed curve with
    // from == to is run once around. Throws std::invalid_argument for a tolerance that is not a
    // positive number and TessellationLimit, before the points are all made, when they would be
    // more than maxTessellationPoints.
    // The work is linear in the number of points given back; a line gives its two end points.
    std::vector<Vec3> tessellate(double chordTolerance, double lengthTolerance, const Vec3& from,
                                 const Vec3& to) const;

protected:
    // Parameters strictly inside (t0, t1) at which subdivision starts; pieces between them must
    // be small enough that one chord over them is a fair first estimate (less than a half turn).
    virtual std::vector<double> initialBreaks(double t0, double t1) const = 0;
    // Breaks cutting (t0, t1) into equal pieces no longer than maxStep.
    static std::vector<double> evenBreaks(double t0, double t1, double maxStep);
    // True when the parts a failing piece is split into are sure to pass the check at these
    // tolerances, so that they are taken without measuring each again. Only a curve whose
    // deviation and excess grow with the piece as the split assumes can promise it.
    virtual bool splitPartsFit(double /*chordTolerance*/, double /*lengthTolerance*/) const {
        return false;
    }
};

} // namespace swhost::geometry
