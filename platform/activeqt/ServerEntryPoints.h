// The entry points of an in-process server module, found by name in the loaded module.
#pragma once

#include <com/Guid.h>
#include <com/ModuleExport.h>

#include <QString>

// E_POINTER for a null out pointer, CLASS_E_CLASSNOTAVAILABLE for a class the server does
// not have; otherwise the class factory queried for `riid`.
MODULE_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** object);
// S_OK when no object of the server is alive and no client locks it, else S_FALSE.
MODULE_EXPORT HRESULT DllCanUnloadNow();
MODULE_EXPORT HRESULT DllRegisterServer();
MODULE_EXPORT HRESULT DllUnregisterServer();
// Writes the interface description to `outfile`; E_FAIL when it cannot be written.
MODULE_EXPORT HRESULT DumpIDL(const QString& outfile, const QString& version);
