// String resources of a module, found by the module's handle as on the platform. A module
// handle is the base address of the loaded shared object or program.
#pragma once

#include <com/Types.h>
#include <win/Handles.h>
#include <win/ResourceTable.h>

// Copies the string into `buffer`, cut to bufferMax - 1 units and NUL-terminated, and answers
// the units copied; 0 when the module has no such string. With bufferMax 0, `buffer` receives
// a read-only pointer to the string itself (as an LPCWSTR*) and the answer is its length.
int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int bufferMax);

namespace win {

// One entry of the string table of the module that defines it, where the resource compiler
// would put it on the platform. Define it at namespace scope.
class StringResource : public ResourceEntry<com::WString> {
public:
    StringResource(UINT id, const char16_t* text);
};

} // namespace win
