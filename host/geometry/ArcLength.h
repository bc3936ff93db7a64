#pragma once

#include "geometry/Curve.h"

namespace swhost::geometry {

// Length of the curve between the parameters t0 and t1 (five-point Gauss rule per piece, the
// interval cut into `pieces` equal pieces).
double arcLength(const Curve& curve, double t0, double t1, int pieces = 1);

} // namespace swhost::geometry
