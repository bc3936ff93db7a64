#pragma once

#include "geometry/Curve.h"

#include <vector>

namespace swhost::geometry {

// A C2 cubic spline through its defining points, parameter in [0, 1] spread by chord length.
// When the first and last points are equal the spline is closed and periodic; otherwise it is
// open with natural ends and continues past them along its end tangents.
class Spline : public Curve {
public:
    // Throws std::invalid_argument for fewer than two points (three distinct ones when closed)
    // or for two equal consecutive points.
    explicit Spline(std::vector<Vec3> points);

    const std::vector<Vec3>& points() const { return points_; }

    double startParameter() const override { return 0.0; }
    double endParameter() const override { return 1.0; }
    bool isClosed() const override { return closed_; }
    // Defining points come back exactly at their knots.
    CurvePoint evaluate(double t) const override;
    double reverseEvaluate(const Vec3& p) const override;
    double length() const override;

protected:
    std::vector<double> initialBreaks(double t0, double t1) const override;

private:
    CurvePoint evaluateInside(double t) const;
    std::size_t spanOf(double t) const;

    std::vector<Vec3> points_;
    std::vector<double> knots_;
    std::vector<Vec3> secondDerivatives_;
    bool closed_;
};

} // namespace swhost::geometry
