#pragma once

#include "geometry/Curve.h"

namespace swhost::geometry {

// A circular arc or a full circle. It runs counter-clockwise about `normal` from its start point
// to its end point (give the opposite normal for a clockwise arc); start == end is a full circle
// whose seam is that point. The parameter is the angle from the start point, in radians.
class CircularArc : public Curve {
public:
    // Throws std::invalid_argument when the start point lies on the centre or the normal is zero
    // or parallel to the radius.
    CircularArc(const Vec3& center, const Vec3& normal, const Vec3& start, const Vec3& end);

    const Vec3& center() const { return center_; }
    double radius() const { return radius_; }

    double startParameter() const override { return 0.0; }
    double endParameter() const override { return sweep_; }
    bool isClosed() const override { return start_ == end_; }
    CurvePoint evaluate(double t) const override;
    // The seam of a full circle answers exactly 0.0.
    double reverseEvaluate(const Vec3& p) const override;
    double length() const override { return radius_ * sweep_; }

protected:
    std::vector<double> initialBreaks(double t0, double t1) const override;
    bool splitPartsFit(double chordTolerance, double lengthTolerance) const override;

private:
    Vec3 center_;
    Vec3 start_;
    Vec3 end_;
    Vec3 u_; // unit vector towards the start point
    Vec3 v_; // unit vector a quarter turn further
    double radius_;
    double sweep_;
};

} // namespace swhost::geometry
