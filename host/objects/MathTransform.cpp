#include "objects/MathTransform.h"

#include "objects/MathValues.h"
#include "objects/VariantArrays.h"

#include <stdexcept>

namespace swhost {

HRESULT MathTransform::get_ArrayData(VARIANT* retval) {
    return answer(
        "IMathTransform::get_ArrayData",
        [&] {
            const auto array = value_.toArray();
            return putDoubles({array.begin(), array.end()}, retval);
        },
        retval);
}

HRESULT MathTransform::Inverse(IDispatch** retval) {
    return answer(
        "IMathTransform::Inverse",
        [&] {
            geometry::Transform inverse;
            try {
                inverse = value_.inverse();
            } catch (const std::domain_error&) {
                return E_FAIL;
            }
            *retval = handOut((new MathTransform(session(), inverse))->canonical());
            return S_OK;
        },
        retval);
}

HRESULT MathTransform::Multiply(SldWorks::IMathTransform* Other, IDispatch** retval) {
    return answer(
        "IMathTransform::Multiply",
        [&] {
            geometry::Transform other;
            const HRESULT hr = readTransform(Other, other);
            if (FAILED(hr)) {
                return hr;
            }
            *retval = handOut((new MathTransform(session(), value_.multiply(other)))->canonical());
            return S_OK;
        },
        retval);
}

} // namespace swhost
