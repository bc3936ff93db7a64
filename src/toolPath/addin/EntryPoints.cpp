/*
 * Passes class-factory and registration requests to the one ATL module, and lets the library
 * unload only when MFC and that module are both idle.
 */
#include "addin/EntryPoints.h"

#include "addin/GCodeGeneratorModule.h"

#include <mfc/ModuleState.h>

HRESULT DllCanUnloadNow() {
    // Selects this library's own MFC state, which AfxDllCanUnloadNow reads.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return AfxDllCanUnloadNow() == S_OK && _AtlModule.GetLockCount() == 0 ? S_OK : S_FALSE;
}

HRESULT DllGetClassObject(REFCLSID rclsid, REFIID riid, void** ppv) {
    return _AtlModule.DllGetClassObject(rclsid, riid, ppv);
}

HRESULT DllRegisterServer() {
    return _AtlModule.DllRegisterServer();
}

HRESULT DllUnregisterServer() {
    return _AtlModule.DllUnregisterServer();
}
