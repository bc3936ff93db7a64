#pragma once

#include "model/Features.h"
#include "objects/BoundObject.h"

#include <sldworks/Geometry.h>

namespace swhost {

// A planar face; sketches lie on it too.
class Face final : public BoundObject<model::Face, SldWorks::IFace2, SldWorks::IEntity> {
public:
    using BoundObject::BoundObject;

    const char* kind() const override { return "Face"; }

    // The unit normal in the space of the document that holds it.
    HRESULT get_Normal(VARIANT* retval) override;
    HRESULT Select4(VARIANT_BOOL Append, SldWorks::ISelectData* Data,
                    VARIANT_BOOL* retval) override;
    HRESULT IGetComponent2(SldWorks::IComponent2** retval) override;
};

} // namespace swhost
