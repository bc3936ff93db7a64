#include "objects/MathValues.h"

#include "objects/MathPoint.h"
#include "objects/MathTransform.h"
#include "objects/MathVector.h"
#include "objects/VariantArrays.h"

#include <algorithm>

namespace swhost {

namespace {

template <class Interface> HRESULT readArrayData(Interface* object, std::vector<double>& values) {
    if (object == nullptr) {
        return E_INVALIDARG;
    }
    VARIANT data;
    VariantInit(&data);
    HRESULT hr = object->get_ArrayData(&data);
    if (SUCCEEDED(hr)) {
        hr = readDoubles(data, values);
    }
    VariantClear(&data);
    return hr;
}

template <class Interface> HRESULT readThree(Interface* object, geometry::Vec3& value) {
    std::vector<double> values;
    const HRESULT hr = readArrayData(object, values);
    if (FAILED(hr)) {
        return hr;
    }
    if (values.size() != 3) {
        return E_INVALIDARG;
    }
    value = {values[0], values[1], values[2]};
    return S_OK;
}

} // namespace

HRESULT readPoint(SldWorks::IMathPoint* point, geometry::Vec3& value) {
    if (const auto* own = dynamic_cast<const MathPoint*>(point)) {
        value = own->value();
        return S_OK;
    }
    return readThree(point, value);
}

HRESULT readVector(SldWorks::IMathVector* vector, geometry::Vec3& value) {
    if (const auto* own = dynamic_cast<const MathVector*>(vector)) {
        value = own->value();
        return S_OK;
    }
    return readThree(vector, value);
}

HRESULT readTransform(SldWorks::IMathTransform* transform, geometry::Transform& value) {
    if (const auto* own = dynamic_cast<const MathTransform*>(transform)) {
        value = own->value();
        return S_OK;
    }
    std::vector<double> values;
    const HRESULT hr = readArrayData(transform, values);
    if (FAILED(hr)) {
        return hr;
    }
    if (values.size() != 16) {
        return E_INVALIDARG;
    }
    geometry::Transform::Array array{};
    std::copy(values.begin(), values.end(), array.begin());
    value = geometry::Transform::fromArray(array);
    return S_OK;
}

HRESULT readVec3(const VARIANT& arrayData, geometry::Vec3& value) {
    double values[3];
    const HRESULT hr = readDoubles(arrayData, values, 3);
    if (SUCCEEDED(hr)) {
        value = {values[0], values[1], values[2]};
    }
    return hr;
}

HRESULT putVec3(const geometry::Vec3& value, VARIANT* to) {
    const double values[] = {value.x, value.y, value.z};
    return putDoubles(values, 3, to);
}

} // namespace swhost
