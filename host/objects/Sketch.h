#pragma once

#include "model/Sketch.h"
#include "objects/FeatureObject.h"

#include <sldworks/Sketch.h>

namespace swhost {

// A sketch: one object answering ISketch, IFeature and IEntity.
class Sketch final : public FeatureObject<model::Sketch, SldWorks::ISketch> {
public:
    using FeatureObject::FeatureObject;

    const char* kind() const override { return "Sketch"; }

    HRESULT GetSketchSegments(VARIANT* retval) override;
    HRESULT GetSketchContourCount(LONG* retval) override;
    HRESULT GetSketchContours(VARIANT* retval) override;
    HRESULT Is3D(VARIANT_BOOL* retval) override;
    // swSelDATUMPLANES with the plane, swSelFACES with the face; swSelNOTHING and null for a
    // 3D sketch.
    HRESULT GetReferenceEntity(LONG* EntityType, IDispatch** retval) override;
    HRESULT get_ModelToSketchTransform(SldWorks::IMathTransform** retval) override;
};

} // namespace swhost
