#pragma once

#include "geometry/Curve.h"

namespace swhost::geometry {

// An elliptical arc or a full ellipse, counter-clockwise about `normal` from its start point to
// its end point; start == end is a full ellipse. Its parameter is the eccentric angle measured
// from the start point, so 0 is the start.
class EllipticalArc : public Curve {
public:
    // majorAxis points from the centre to a major vertex and has the major radius as length.
    // Throws std::invalid_argument for zero radii or a normal not across the major axis.
    EllipticalArc(const Vec3& center, const Vec3& majorAxis, double minorRadius, const Vec3& normal,
                  const Vec3& start, const Vec3& end);

    const Vec3& center() const { return center_; }
    double majorRadius() const { return majorRadius_; }
    double minorRadius() const { return minorRadius_; }

    double startParameter() const override { return 0.0; }
    double endParameter() const override { return sweep_; }
    bool isClosed() const override { return start_ == end_; }
    CurvePoint evaluate(double t) const override;
    // Answers exactly 0.0 for the start point.
    double reverseEvaluate(const Vec3& p) const override;
    double length() const override;

protected:
    std::vector<double> initialBreaks(double t0, double t1) const override;

private:
    double eccentricAngleOf(const Vec3& p) const;

    Vec3 center_;
    Vec3 start_;
    Vec3 end_;
    Vec3 u_; // unit major axis
    Vec3 v_; // unit minor axis
    double majorRadius_;
    double minorRadius_;
    double startAngle_; // eccentric angle of the start point
    double sweep_;
};

} // namespace swhost::geometry
