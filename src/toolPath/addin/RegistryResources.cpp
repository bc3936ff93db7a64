// The module's REGISTRY resources, run by the classes' UpdateRegistry.
#include "addin/RegistryScripts.h"

#include <atl/RegistryResource.h>

namespace {

const ATL::RegistryResource addinScript(101, Addin::addinRegistryScript);
const ATL::RegistryResource bitmapHandlerScript(102, Addin::bitmapHandlerRegistryScript);

} // namespace
