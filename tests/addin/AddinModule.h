// The add-in's library loaded as the host loads it: by path, through its exported entry points.
#pragma once

#include "addin/EntryPoints.h"
#include "addin/IBitmapHandler.h"

#include <atl/ComPtr.h>

namespace AddinTest {

class AddinModule {
public:
    // Loads the library once per process and keeps it loaded.
    static AddinModule& loaded();

    decltype(&DllGetClassObject) getClassObject;
    decltype(&DllCanUnloadNow) canUnloadNow;
    decltype(&DllRegisterServer) registerServer;
    decltype(&DllUnregisterServer) unregisterServer;

    // A new bitmap handler made by the library's class factory.
    CComPtr<IBitmapHandler> createBitmapHandler();

private:
    AddinModule();
};

} // namespace AddinTest
