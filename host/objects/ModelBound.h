// The host's own interface on its objects over document data, through which the host finds the
// document object and context behind an interface pointer it is handed.
#pragma once

#include "objects/Context.h"

#include <com/Unknown.h>

namespace swhost {

struct IModelBound : public IUnknown {
    virtual std::shared_ptr<model::ModelObject> boundObject() const = 0;
    virtual const Context& boundContext() const = 0;

protected:
    ~IModelBound() = default;
};

} // namespace swhost

COM_INTERFACE_IID(swhost::IModelBound, "5D1F0C7E-3A52-4E0B-9C61-2B7E8A4F9D03");

namespace swhost {

// Null for objects of other makers and for host objects over no document data.
IModelBound* modelBoundOf(IUnknown* object);

} // namespace swhost
