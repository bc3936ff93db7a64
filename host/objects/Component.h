#pragma once

#include "model/Component.h"
#include "objects/BoundObject.h"

namespace swhost {

// A component of an assembly; its context is the path of components leading to it.
class Component final : public BoundObject<model::Component, SldWorks::IComponent2> {
public:
    using BoundObject::BoundObject;

    const char* kind() const override { return "Component"; }
    // The placed document's space to the space of the document the context starts in.
    geometry::Transform placement() const;

    HRESULT get_Name2(BSTR* retval) override;
    // "Part1-1@assembly" with the title of the assembly that places it, without extension.
    HRESULT GetSelectByIDString(BSTR* retval) override;
    // The component's own flag.
    HRESULT IsSuppressed(VARIANT_BOOL* retval) override;
    HRESULT get_Transform2(SldWorks::IMathTransform** retval) override;
};

} // namespace swhost
