#pragma once

#include "model/Sketch.h"
#include "objects/BoundObject.h"

#include <sldworks/Sketch.h>

namespace swhost {

// A sketch point; segments meeting at a vertex answer the same object.
class SketchPoint final : public BoundObject<model::SketchPoint, SldWorks::ISketchPoint> {
public:
    using BoundObject::BoundObject;

    const char* kind() const override { return "SketchPoint"; }

    HRESULT get_X(double* retval) override;
    HRESULT get_Y(double* retval) override;
    HRESULT get_Z(double* retval) override;
    // The same ISketch the sketch feature answers; E_FAIL once the sketch is gone.
    HRESULT IGetSketch(SldWorks::ISketch** retval) override;
    // The ids of the components leading to the point, then the point's own id.
    HRESULT GetID(VARIANT* retval) override;
    // Selects the point with the select data's mark.
    HRESULT Select4(VARIANT_BOOL Append, SldWorks::ISelectData* Data,
                    VARIANT_BOOL* retval) override;

private:
    HRESULT coordinate(const char* member, double geometry::Vec3::*axis, double* retval);
};

} // namespace swhost
