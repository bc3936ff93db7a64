/*
 * Opens the add-in's library, resolves four of its exported functions and makes bitmap handlers
 * through its class factory. The one instance is built on the first call of loaded(); when the
 * library or a symbol is missing, that call throws and the next one tries again.
 */
#include "AddinModule.h"

#include "addin/GCodeGeneratorIds.h"

#include <com/ClassFactory.h>

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace AddinTest {

namespace {

template <class Entry> Entry entryPoint(void* module, const char* name) {
    void* const address = dlsym(module, name);
    if (address == nullptr) {
        throw std::runtime_error(std::string("no entry point ") + name);
    }
    return reinterpret_cast<Entry>(address);
}

} // namespace

AddinModule& AddinModule::loaded() {
    static AddinModule module;
    return module;
}

AddinModule::AddinModule() {
    // RTLD_NOW makes unresolved symbols fail here and not in the middle of a test. The handle is
    // never closed, which keeps the function pointers valid.
    void* const module = dlopen(PATH_ADDIN_MODULE, RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        throw std::runtime_error(dlerror());
    }
    getClassObject = entryPoint<decltype(getClassObject)>(module, "DllGetClassObject");
    canUnloadNow = entryPoint<decltype(canUnloadNow)>(module, "DllCanUnloadNow");
    registerServer = entryPoint<decltype(registerServer)>(module, "DllRegisterServer");
    unregisterServer = entryPoint<decltype(unregisterServer)>(module, "DllUnregisterServer");
}

CComPtr<IBitmapHandler> AddinModule::createBitmapHandler() {
    CComPtr<IClassFactory> factory;
    // The reference comes back already counted in factory.p, so the CComPtr only has to release
    // it.
    HRESULT hr = getClassObject(CLSID_BitmapHandler, com::iidOf<IClassFactory>(),
                                reinterpret_cast<void**>(&factory.p));
    if (FAILED(hr)) {
        throw std::runtime_error("no class factory: " + std::to_string(hr));
    }
    CComPtr<IBitmapHandler> handler;
    hr = factory->CreateInstance(nullptr, com::iidOf<IBitmapHandler>(),
                                 reinterpret_cast<void**>(&handler.p));
    if (FAILED(hr)) {
        throw std::runtime_error("no bitmap handler: " + std::to_string(hr));
    }
    return handler;
}

} // namespace AddinTest
