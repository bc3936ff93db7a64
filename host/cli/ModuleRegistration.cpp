#include "cli/ModuleRegistration.h"

#include "objects/ApplicationAddins.h"

#include <com/HResult.h>
#include <com/Registry.h>

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

namespace swhost::cli {

void runRegistration(const std::string& modulePath, Registration registration) {
    std::error_code error;
    // The module writes its own path as the server's location, so it must be loaded by an
    // absolute one.
    const std::filesystem::path module = std::filesystem::canonical(modulePath, error);
    if (error) {
        throw std::runtime_error("cannot register " + modulePath + ": " + error.message());
    }
    void* loaded = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (loaded == nullptr) {
        throw std::runtime_error("cannot load " + modulePath + ": " + dlerror());
    }
    const char* entryName =
        registration == Registration::Register ? "DllRegisterServer" : "DllUnregisterServer";
    auto entry = reinterpret_cast<HRESULT (*)()>(dlsym(loaded, entryName));
    if (entry == nullptr) {
        throw std::runtime_error(modulePath + " has no " + entryName);
    }
    // One change for other processes registering at the same time.
    const com::registry::ChangeLock lock;
    const HRESULT result = entry();
    if (FAILED(result)) {
        const std::string written = com::registry::writeFailure();
        throw std::runtime_error(std::string(entryName) + " of " + modulePath + " failed with " +
                                 resultText(result) + (written.empty() ? "" : ": " + written));
    }
}

} // namespace swhost::cli
