// Marks a function that a loaded module's users find by name (the system's dllexport): with
// C names, visible outside the shared object whatever the module's visibility preset.
#pragma once

#define MODULE_EXPORT extern "C" __attribute__((visibility("default")))
