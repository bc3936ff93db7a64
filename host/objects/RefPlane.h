#pragma once

#include "objects/FeatureObject.h"

#include <sldworks/Geometry.h>

namespace swhost {

// A reference plane: a feature and the entity sketches lie on.
class RefPlane final : public FeatureObject<model::RefPlane, SldWorks::IRefPlane> {
public:
    using FeatureObject::FeatureObject;

    const char* kind() const override { return "RefPlane"; }

    // Plane space to the space of the document that holds it.
    HRESULT get_Transform(SldWorks::IMathTransform** retval) override;
};

} // namespace swhost
