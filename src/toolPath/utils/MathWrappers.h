// Checked host calls on the math utility and its points, vectors and transforms.
// Coordinates are x, y, z in metres.
#pragma once

#include <atl/ComPtr.h>
#include <atl/ComVariant.h>
#include <sldworks/SldWorks.h>

#include <gsl/gsl>

#include <array>
#include <vector>

gsl::not_null<CComPtr<SldWorks::IMathUtility>> getMathUtility(SldWorks::ISldWorks* application);

gsl::not_null<CComPtr<SldWorks::IMathPoint>> createMathPoint(SldWorks::IMathUtility* mathUtility,
                                                             double x, double y, double z);
gsl::not_null<CComPtr<SldWorks::IMathVector>> createMathVector(SldWorks::IMathUtility* mathUtility,
                                                               double x, double y, double z);
// The 16 values (rotation row after row, translation, scale, 3 unused) go to the host as given.
gsl::not_null<CComPtr<SldWorks::IMathTransform>>
createTransform(SldWorks::IMathUtility* mathUtility, const std::vector<double>& values);
gsl::not_null<CComPtr<SldWorks::IMathTransform>>
createIdentityTransform(SldWorks::IMathUtility* mathUtility);
gsl::not_null<CComPtr<SldWorks::IMathTransform>>
getInverseTransform(SldWorks::IMathTransform* transform);

// The array of doubles the host keeps for the object.
CComVariant getArrayData(SldWorks::IMathPoint* point);
CComVariant getArrayData(SldWorks::IMathVector* vector);
std::array<double, 3> getPointVertex(SldWorks::IMathPoint* point);
std::array<double, 3> getVector(SldWorks::IMathVector* vector);
