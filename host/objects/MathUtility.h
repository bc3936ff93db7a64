#pragma once

#include "core/HostObject.h"

#include <sldworks/Math.h>

namespace swhost {

// Makes points, vectors and transforms from their array data; E_INVALIDARG for an array that
// is not 3 (16) doubles.
class MathUtility final : public ComObject<SldWorks::IMathUtility> {
public:
    using ComObject::ComObject;

    const char* kind() const override { return "MathUtility"; }

    HRESULT CreatePoint(VARIANT ArrayData, IDispatch** retval) override;
    HRESULT CreateVector(VARIANT ArrayData, IDispatch** retval) override;
    HRESULT CreateTransform(VARIANT ArrayData, IDispatch** retval) override;
};

} // namespace swhost
