// Registering a server module with its own DllRegisterServer, as its installer does, into the
// registry file in use (com::registry::useFile). Throws when the module does not load or
// refuses; the module stays loaded for the rest of the process, as a registered server does.
#pragma once

#include <com/HResult.h>

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace TestSupport {

inline void registerServer(const char* modulePath) {
    void* module = dlopen(modulePath, RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        throw std::runtime_error(dlerror());
    }
    auto entry = reinterpret_cast<HRESULT (*)()>(dlsym(module, "DllRegisterServer"));
    if (entry == nullptr || FAILED(entry())) {
        throw std::runtime_error(std::string("cannot register ") + modulePath);
    }
}

} // namespace TestSupport
