// String resources of a module, found by the module's handle as on the platform. A module
// handle is the base address of the loaded shared object or program.
#pragma once

#include <com/Types.h>
#include <win/Handles.h>

// Copies the string into `buffer`, cut to bufferMax - 1 units and NUL-terminated, and answers
// the units copied; 0 when the module has no such string. With bufferMax 0, `buffer` receives
// a read-only pointer to the string itself (as an LPCWSTR*) and the answer is its length.
int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int bufferMax);

namespace win {

// The handle of the module that holds `address`; null for an address outside every module.
HINSTANCE moduleHandleOf(const void* address);

// One entry of the string table of the module that defines it, where the resource compiler
// would put it on the platform. Define it at namespace scope.
class StringResource {
public:
    StringResource(UINT id, const char16_t* text);
    ~StringResource();
    StringResource(const StringResource&) = delete;
    StringResource& operator=(const StringResource&) = delete;

    UINT id() const { return id_; }

private:
    HINSTANCE module_;
    UINT id_;
};

} // namespace win
