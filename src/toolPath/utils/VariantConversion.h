// Conversions between host VARIANTs holding a one-dimensional SAFEARRAY and std::vector, and
// the small VARIANT helpers. Every conversion copies; an input VARIANT is only read.
#pragma once

#include <atl/ComPtr.h>
#include <atl/ComVariant.h>
#include <com/Variant.h>
#include <sldworks/Forward.h>

#include <gsl/gsl>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// The elements of the VARIANT's array, index 0 first, for the element types below. Throws
// Utils::Failed without VT_ARRAY, Utils::NullPtr for a null array, the class library's
// E_INVALIDARG failure for another element type or a lower bound other than 0.
template <class E> std::vector<E> variantToVector(const VARIANT& v);

// VT_R8 and VT_I4 arrays.
template <> std::vector<double> variantToVector<double>(const VARIANT& v);
template <> std::vector<int> variantToVector<int>(const VARIANT& v);
// VT_DISPATCH arrays; a null element stays null.
template <> std::vector<CComPtr<IDispatch>> variantToVector<CComPtr<IDispatch>>(const VARIANT& v);
// VT_DISPATCH arrays cast element by element: a null element throws Utils::NullPtr, one
// without the interface Utils::Failed naming struct IDispatch as the source.
template <>
std::vector<CComPtr<SldWorks::IModelDoc2>>
variantToVector<CComPtr<SldWorks::IModelDoc2>>(const VARIANT& v);
template <>
std::vector<CComPtr<SldWorks::ISketchPoint>>
variantToVector<CComPtr<SldWorks::ISketchPoint>>(const VARIANT& v);
template <>
std::vector<CComPtr<SldWorks::ISketchContour>>
variantToVector<CComPtr<SldWorks::ISketchContour>>(const VARIANT& v);
template <>
std::vector<gsl::not_null<CComPtr<SldWorks::ICommandTab>>>
variantToVector<gsl::not_null<CComPtr<SldWorks::ICommandTab>>>(const VARIANT& v);

// The three elements of a VT_R8 array, checked as variantToVector<double> checks them;
// Utils::Failed(message) for another count.
std::array<double, 3> variantToThreeDoubles(const VARIANT& v, const char* message);

// A VARIANT owning a new array of the values, lower bound 0; an empty vector gives an empty
// array. More than 0xFFFFFFFF values throw Boost's positive_overflow.
CComVariant vectorDoubleToSafeArray(const std::vector<double>& values);
// The same for a few values given in place, without a vector.
CComVariant vectorDoubleToSafeArray(std::initializer_list<double> values);
CComVariant vectorByteToSafeArray(const std::vector<std::uint8_t>& values);
CComVariant vectorIntToSafeArray(const std::vector<int>& values);

// VT_EMPTY and VT_NULL only.
bool isEmpty(const VARIANT& v);
// Throws Utils::Failed(message) when isEmpty(v).
void throwIfEmpty(const VARIANT& v, const std::string& message);

inline VARIANT_BOOL toVariantBool(bool value) {
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}
// Any value but 0 is true.
inline bool toBool(VARIANT_BOOL value) {
    return value != 0;
}
