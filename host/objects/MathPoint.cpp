#include "objects/MathPoint.h"

#include "objects/MathValues.h"
#include "objects/MathVector.h"

namespace swhost {

HRESULT MathPoint::get_ArrayData(VARIANT* retval) {
    return answer(
        "IMathPoint::get_ArrayData", [&] { return putVec3(value_, retval); }, retval);
}

HRESULT MathPoint::MultiplyTransform(SldWorks::IMathTransform* Transform, IDispatch** retval) {
    return answer(
        "IMathPoint::MultiplyTransform",
        [&] {
            geometry::Transform transform;
            const HRESULT hr = readTransform(Transform, transform);
            if (FAILED(hr)) {
                return hr;
            }
            *retval =
                handOut((new MathPoint(session(), transform.applyToPoint(value_)))->canonical());
            return S_OK;
        },
        retval);
}

HRESULT MathPoint::Subtract(SldWorks::IMathPoint* Other, IDispatch** retval) {
    return answer(
        "IMathPoint::Subtract",
        [&] {
            geometry::Vec3 other;
            const HRESULT hr = readPoint(Other, other);
            if (FAILED(hr)) {
                return hr;
            }
            *retval = handOut((new MathVector(session(), value_ - other))->canonical());
            return S_OK;
        },
        retval);
}

HRESULT MathPoint::AddVector(SldWorks::IMathVector* Vector, IDispatch** retval) {
    return answer(
        "IMathPoint::AddVector",
        [&] {
            geometry::Vec3 vector;
            const HRESULT hr = readVector(Vector, vector);
            if (FAILED(hr)) {
                return hr;
            }
            *retval = handOut((new MathPoint(session(), value_ + vector))->canonical());
            return S_OK;
        },
        retval);
}

} // namespace swhost
