// The registry scripts of the add-in's classes (registrar syntax, UTF-8): 101 for the add-in
// object, with the host's add-in key, and 102 for the bitmap handler. The module compiles them
// in as its REGISTRY resources.
#pragma once

namespace Addin {

extern const char* const addinRegistryScript;
extern const char* const bitmapHandlerRegistryScript;

} // namespace Addin
