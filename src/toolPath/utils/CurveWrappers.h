// Checked host calls on curves, in the sketch's own space.
#pragma once

#include <sldworks/SldWorks.h>

#include <array>

// The point at parameter t.
std::array<double, 3> getCurvePointEvaluate(SldWorks::ICurve* curve, double t);
// The parameter of the curve point at x, y, z.
double getCurveReverseEval(SldWorks::ICurve* curve, double x, double y, double z);
