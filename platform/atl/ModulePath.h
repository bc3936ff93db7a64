// The file of a loaded module, as %MODULE% names it in registry scripts.
#pragma once

#include <com/Types.h>
#include <win/Handles.h>

namespace ATL {

// The absolute path of the shared object or program whose handle is `module`; empty for a
// handle that names no loaded module.
com::WString modulePathOf(HINSTANCE module);

} // namespace ATL
