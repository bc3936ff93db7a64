#pragma once

#include "core/HostObject.h"
#include "geometry/Vec3.h"

#include <sldworks/Math.h>

namespace swhost {

// A point; every operation answers a new object.
class MathPoint final : public ComObject<SldWorks::IMathPoint> {
public:
    MathPoint(Session& session, const geometry::Vec3& value) : ComObject(session), value_(value) {}

    const char* kind() const override { return "MathPoint"; }
    const geometry::Vec3& value() const { return value_; }

    HRESULT get_ArrayData(VARIANT* retval) override;
    // Rotation, scale and translation.
    HRESULT MultiplyTransform(SldWorks::IMathTransform* Transform, IDispatch** retval) override;
    HRESULT Subtract(SldWorks::IMathPoint* Other, IDispatch** retval) override;
    HRESULT AddVector(SldWorks::IMathVector* Vector, IDispatch** retval) override;

private:
    geometry::Vec3 value_;
};

} // namespace swhost
