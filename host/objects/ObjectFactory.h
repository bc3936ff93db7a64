#pragma once

#include "objects/Context.h"

#include <com/Dispatch.h>

namespace swhost {

// The canonical host object of a document object reached in the context, with a new reference;
// null for kinds of object that have none.
IDispatch* hostObjectFor(const Context& context, const std::shared_ptr<model::ModelObject>& object);

} // namespace swhost
