#include "objects/MathUtility.h"

#include "core/Outputs.h"
#include "objects/MathPoint.h"
#include "objects/MathTransform.h"
#include "objects/MathValues.h"
#include "objects/MathVector.h"
#include "objects/VariantArrays.h"

namespace swhost {

namespace {

template <class Object, class Value, class Read>
HRESULT create(Session& session, IDispatch** retval, Read&& read) {
    return withOutputs(
        [&] {
            Value value{};
            const HRESULT hr = read(value);
            if (FAILED(hr)) {
                return hr;
            }
            *retval = handOut((new Object(session, value))->canonical());
            return S_OK;
        },
        retval);
}

} // namespace

HRESULT MathUtility::CreatePoint(VARIANT ArrayData, IDispatch** retval) {
    return answer(
        "IMathUtility::CreatePoint",
        [&] {
            return create<MathPoint, geometry::Vec3>(session(), retval, [&](geometry::Vec3& value) {
                return readVec3(ArrayData, value);
            });
        },
        retval);
}

HRESULT MathUtility::CreateVector(VARIANT ArrayData, IDispatch** retval) {
    return answer(
        "IMathUtility::CreateVector",
        [&] {
            return create<MathVector, geometry::Vec3>(
                session(), retval,
                [&](geometry::Vec3& value) { return readVec3(ArrayData, value); });
        },
        retval);
}

HRESULT MathUtility::CreateTransform(VARIANT ArrayData, IDispatch** retval) {
    return answer(
        "IMathUtility::CreateTransform",
        [&] {
            return create<MathTransform, geometry::Transform>(
                session(), retval, [&](geometry::Transform& value) {
                    geometry::Transform::Array array{};
                    if (FAILED(readDoubles(ArrayData, array.data(), array.size()))) {
                        return E_INVALIDARG;
                    }
                    value = geometry::Transform::fromArray(array);
                    return S_OK;
                });
        },
        retval);
}

} // namespace swhost
