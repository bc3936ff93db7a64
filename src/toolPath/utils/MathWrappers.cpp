/*
 * Creates points, vectors and transforms through the host's math utility and reads coordinates
 * back as plain doubles. Creation packs the values into a safe array and runs through one shared
 * template, which is told which member function to call and which interface to ask for at the end.
 * Reading goes the other way: the host's array is fetched as a variant and unpacked into three
 * doubles. The math utility has to be obtained first, because the create functions call through
 * it.
 */
#include "utils/MathWrappers.h"

#include "utils/Exceptions.h"
#include "utils/QueryInterface.h"
#include "utils/ThrowIfFailed.h"
#include "utils/VariantConversion.h"

#include <string>

using namespace SldWorks;

namespace {

using CreateCall = HRESULT (IMathUtility::*)(VARIANT, IDispatch**);

// Creation must answer exactly S_OK with an object; the host's code is not reported.
// The VARIANT goes by value and stays the caller's, so the call borrows `data`.
template <class Result>
gsl::not_null<CComPtr<Result>> create(IMathUtility* mathUtility, CreateCall call,
                                      const CComVariant& data, const char* message) {
    CComPtr<IDispatch> object;
    const HRESULT hr = (mathUtility->*call)(data, &object);
    // S_FALSE would pass a SUCCEEDED test, hence the comparison with S_OK.
    if (hr != S_OK || !object) {
        throw Utils::Failed(message);
    }
    return queryInterface<Result>(object);
}

// Needs no more of the type than a get_ArrayData that fills a VARIANT, so points and vectors share
// it.
template <class Object> CComVariant arrayData(Object* object) {
    CComVariant data;
    throwIfFailed(object->get_ArrayData(&data), "Failed to get arrayData of doubles.");
    return data;
}

// The message goes to the unpacking step; a failed fetch reports the text in arrayData instead.
template <class Object> std::array<double, 3> threeValues(Object* object, const char* message) {
    return variantToThreeDoubles(arrayData(object), message);
}

} // namespace

gsl::not_null<CComPtr<IMathUtility>> getMathUtility(ISldWorks* application) {
    CComPtr<IMathUtility> mathUtility;
    const HRESULT hr = application->IGetMathUtility(&mathUtility);
    if (hr != S_OK) {
        throw Utils::ComStatusError("Failed to get math utility. Function getMathUtility.", hr);
    }
    // S_OK with a null pointer passes the check above and is stopped by the not_null conversion
    // here.
    return mathUtility;
}

gsl::not_null<CComPtr<IMathPoint>> createMathPoint(IMathUtility* mathUtility, double x, double y,
                                                   double z) {
    return create<IMathPoint>(mathUtility, &IMathUtility::CreatePoint,
                              vectorDoubleToSafeArray({x, y, z}),
                              "Failed to create math point. Function createMathPoint.");
}

gsl::not_null<CComPtr<IMathVector>> createMathVector(IMathUtility* mathUtility, double x, double y,
                                                     double z) {
    return create<IMathVector>(mathUtility, &IMathUtility::CreateVector,
                               vectorDoubleToSafeArray({x, y, z}),
                               "Failed to create math vector. Function createMathVector.");
}

gsl::not_null<CComPtr<IMathTransform>> createTransform(IMathUtility* mathUtility,
                                                       const std::vector<double>& values) {
    return create<IMathTransform>(mathUtility, &IMathUtility::CreateTransform,
                                  vectorDoubleToSafeArray(values),
                                  "Failed to create transform. Function createTransform.");
}

gsl::not_null<CComPtr<IMathTransform>> createIdentityTransform(IMathUtility* mathUtility) {
    // Rows (1,0,0), (0,1,0) and (0,0,1), translation (0,0,0), scale 1, then three unused zeros: 9
    // + 3 + 1 + 3 = 16 values.
    return createTransform(mathUtility, {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});
}

gsl::not_null<CComPtr<IMathTransform>> getInverseTransform(IMathTransform* transform) {
    CComPtr<IDispatch> inverse;
    throwIfFailed(transform->Inverse(&inverse),
                  "Unable to get inverse trasform. Function getInverseTransform.");
    // A null inverse after a success status is refused here with Utils::NullPtr.
    return queryInterface<IMathTransform>(inverse);
}

CComVariant getArrayData(IMathPoint* point) {
    return arrayData(point);
}

CComVariant getArrayData(IMathVector* vector) {
    return arrayData(vector);
}

std::array<double, 3> getPointVertex(IMathPoint* point) {
    return threeValues(point, "Failed to get data from point in getPointVertex.");
}

std::array<double, 3> getVector(IMathVector* vector) {
    return threeValues(vector, "Failed to get vector data. Function getVector().");
}
