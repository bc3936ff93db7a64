#pragma once

#include "geometry/Curve.h"

namespace swhost::geometry {

// A straight segment; its parameter is the distance from the start point, in metres.
class Line : public Curve {
public:
    // Throws std::invalid_argument when start and end coincide.
    Line(const Vec3& start, const Vec3& end);

    double startParameter() const override { return 0.0; }
    double endParameter() const override { return length_; }
    bool isClosed() const override { return false; }
    CurvePoint evaluate(double t) const override;
    double reverseEvaluate(const Vec3& p) const override;
    double length() const override { return length_; }

protected:
    std::vector<double> initialBreaks(double t0, double t1) const override;

private:
    Vec3 start_;
    Vec3 end_;
    double length_;
    Vec3 direction_;
};

} // namespace swhost::geometry
