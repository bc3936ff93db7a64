#pragma once

#include "core/HostObject.h"
#include "geometry/Vec3.h"

#include <sldworks/Math.h>

namespace swhost {

// A vector; every operation answers a new object.
class MathVector final : public ComObject<SldWorks::IMathVector> {
public:
    MathVector(Session& session, const geometry::Vec3& value) : ComObject(session), value_(value) {}

    const char* kind() const override { return "MathVector"; }
    const geometry::Vec3& value() const { return value_; }

    HRESULT get_ArrayData(VARIANT* retval) override;
    HRESULT Add(SldWorks::IMathVector* Other, IDispatch** retval) override;
    HRESULT Subtract(SldWorks::IMathVector* Other, IDispatch** retval) override;
    HRESULT Scale(double Factor, IDispatch** retval) override;
    HRESULT GetLength(double* retval) override;
    // The zero vector normalises to itself.
    HRESULT Normalise(IDispatch** retval) override;
    // Rotation and scale only.
    HRESULT MultiplyTransform(SldWorks::IMathTransform* Transform, IDispatch** retval) override;

private:
    // Answers a new vector with the value `compute` gives, unless it fails.
    template <class Compute>
    HRESULT result(const char* member, IDispatch** retval, Compute&& compute);

    geometry::Vec3 value_;
};

} // namespace swhost
