// The entry points the add-in's library exports, which the host and the system's COM calls
// find by name once the library is loaded.
#pragma once

#include <com/ModuleExport.h>
#include <com/Unknown.h>

// S_OK once neither the class library's own objects nor any object or lock of the module
// keeps the library, else S_FALSE.
MODULE_EXPORT HRESULT DllCanUnloadNow();
// The class factory of a class of the class table, asked for `riid`; E_POINTER for a null
// `ppv`, CLASS_E_CLASSNOTAVAILABLE for any other class.
MODULE_EXPORT HRESULT DllGetClassObject(REFCLSID rclsid, REFIID riid, void** ppv);
// Registers (or removes) every class of the table and the type library.
MODULE_EXPORT HRESULT DllRegisterServer();
MODULE_EXPORT HRESULT DllUnregisterServer();
