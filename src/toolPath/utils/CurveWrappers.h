// Checked host calls on curves, in the sketch's own space.
#pragma once

#include <sldworks/SldWorks.h>

#include <array>
#include <string>

// The point at parameter t.
std::array<double, 3> getCurvePointEvaluate(SldWorks::ICurve* curve, double t);
// The parameter of the curve point at x, y, z.
double getCurveReverseEval(SldWorks::ICurve* curve, double x, double y, double z);
// The curve's start and end parameters. Anything but S_OK with a true answer throws
// Utils::Failed(message); the code is not reported.
std::array<double, 2> getCurveEndParameters(SldWorks::ICurve* curve, const std::string& message);
