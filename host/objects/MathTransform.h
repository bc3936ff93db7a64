#pragma once

#include "core/HostObject.h"
#include "geometry/Transform.h"

#include <sldworks/Math.h>

namespace swhost {

// A transform in the host's 16-value form; every operation answers a new object.
class MathTransform final : public ComObject<SldWorks::IMathTransform> {
public:
    MathTransform(Session& session, const geometry::Transform& value)
        : ComObject(session), value_(value) {}

    const char* kind() const override { return "MathTransform"; }
    const geometry::Transform& value() const { return value_; }

    HRESULT get_ArrayData(VARIANT* retval) override;
    // E_FAIL for a transform that cannot be inverted.
    HRESULT Inverse(IDispatch** retval) override;
    // Applies Other first, then this.
    HRESULT Multiply(SldWorks::IMathTransform* Other, IDispatch** retval) override;

private:
    geometry::Transform value_;
};

} // namespace swhost
