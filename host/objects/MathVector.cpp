#include "objects/MathVector.h"

#include "objects/MathValues.h"

namespace swhost {

template <class Compute>
HRESULT MathVector::result(const char* member, IDispatch** retval, Compute&& compute) {
    return answer(
        member,
        [&] {
            geometry::Vec3 computed;
            const HRESULT hr = compute(computed);
            if (FAILED(hr)) {
                return hr;
            }
            *retval = handOut((new MathVector(session(), computed))->canonical());
            return S_OK;
        },
        retval);
}

HRESULT MathVector::get_ArrayData(VARIANT* retval) {
    return answer(
        "IMathVector::get_ArrayData", [&] { return putVec3(value_, retval); }, retval);
}

HRESULT MathVector::Add(SldWorks::IMathVector* Other, IDispatch** retval) {
    return result("IMathVector::Add", retval, [&](geometry::Vec3& sum) {
        geometry::Vec3 other;
        const HRESULT hr = readVector(Other, other);
        sum = value_ + other;
        return hr;
    });
}

HRESULT MathVector::Subtract(SldWorks::IMathVector* Other, IDispatch** retval) {
    return result("IMathVector::Subtract", retval, [&](geometry::Vec3& difference) {
        geometry::Vec3 other;
        const HRESULT hr = readVector(Other, other);
        difference = value_ - other;
        return hr;
    });
}

HRESULT MathVector::Scale(double Factor, IDispatch** retval) {
    return result("IMathVector::Scale", retval, [&](geometry::Vec3& scaled) {
        scaled = value_ * Factor;
        return S_OK;
    });
}

HRESULT MathVector::GetLength(double* retval) {
    return answer(
        "IMathVector::GetLength",
        [&] {
            *retval = geometry::length(value_);
            return S_OK;
        },
        retval);
}

HRESULT MathVector::Normalise(IDispatch** retval) {
    return result("IMathVector::Normalise", retval, [&](geometry::Vec3& unit) {
        unit = geometry::normalized(value_);
        return S_OK;
    });
}

HRESULT MathVector::MultiplyTransform(SldWorks::IMathTransform* Transform, IDispatch** retval) {
    return result("IMathVector::MultiplyTransform", retval, [&](geometry::Vec3& moved) {
        geometry::Transform transform;
        const HRESULT hr = readTransform(Transform, transform);
        moved = transform.applyToVector(value_);
        return hr;
    });
}

} // namespace swhost
