#pragma once

#include "geometry/Curve.h"

namespace swhost::geometry {

// The parameter of the point of `curve` closest to p among `samples` + 1 equally spaced samples
// of [lo, hi], refined to the nearby root of the distance derivative. The answer lies in
// [lo, hi] unless `periodic`, where the refinement may step past lo or hi by one sample.
double closestParameter(const Curve& curve, const Vec3& p, double lo, double hi, int samples,
                        bool periodic);

} // namespace swhost::geometry
