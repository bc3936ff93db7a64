#pragma once

#include "geometry/CircularArc.h"
#include "geometry/Curve.h"
#include "geometry/EllipticalArc.h"
#include "geometry/Line.h"
#include "geometry/Spline.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace swhost::geometry::test {

// One curve of each kind and orientation, sized like sketch geometry (metres).
struct SampleCurve {
    std::string name;
    std::shared_ptr<const Curve> curve;
};

inline void PrintTo(const SampleCurve& sample, std::ostream* os) {
    *os << sample.name;
}

inline std::vector<SampleCurve> sampleCurves() {
    const Vec3 up{0.0, 0.0, 1.0};
    const Vec3 down{0.0, 0.0, -1.0};
    const Vec3 c{0.01, -0.02, 0.0};
    return {
        {"Line", std::make_shared<Line>(Vec3{0.01, 0.02, 0.0}, Vec3{0.07, -0.03, 0.0})},
        {"CounterClockwiseArc",
         std::make_shared<CircularArc>(c, up, c + Vec3{0.05, 0.0, 0.0}, c + Vec3{0.0, 0.05, 0.0})},
        {"ClockwiseArc", std::make_shared<CircularArc>(c, down, c + Vec3{0.03, 0.04, 0.0},
                                                       c + Vec3{-0.04, -0.03, 0.0})},
        {"Circle", std::make_shared<CircularArc>(c, up, c + Vec3{0.03, 0.04, 0.0},
                                                 c + Vec3{0.03, 0.04, 0.0})},
        {"EllipticalArc",
         std::make_shared<EllipticalArc>(c, Vec3{0.06, 0.08, 0.0}, 0.03, up,
                                         c + Vec3{0.06, 0.08, 0.0}, c + Vec3{0.024, -0.018, 0.0})},
        {"Ellipse",
         std::make_shared<EllipticalArc>(c, Vec3{0.08, 0.0, 0.0}, 0.02, up,
                                         c + Vec3{0.0, 0.02, 0.0}, c + Vec3{0.0, 0.02, 0.0})},
        {"OpenSpline", std::make_shared<Spline>(std::vector<Vec3>{{0.0, 0.0, 0.0},
                                                                  {0.02, 0.015, 0.0},
                                                                  {0.035, -0.01, 0.0},
                                                                  {0.06, 0.0, 0.0},
                                                                  {0.065, 0.03, 0.0}})},
        {"ClosedSpline", std::make_shared<Spline>(std::vector<Vec3>{{0.0, 0.0, 0.0},
                                                                    {0.04, -0.01, 0.0},
                                                                    {0.05, 0.03, 0.0},
                                                                    {0.01, 0.04, 0.0},
                                                                    {0.0, 0.0, 0.0}})},
    };
}

inline std::string sampleName(const testing::TestParamInfo<SampleCurve>& info) {
    return info.param.name;
}

} // namespace swhost::geometry::test
