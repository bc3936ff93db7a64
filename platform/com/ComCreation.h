// Creating objects by class id. Classes registered in this process come first; otherwise the
// registry names the in-process server module (HKEY_CLASSES_ROOT\CLSID\{...}\InprocServer32),
// which is loaded and asked for its class factory. Modules stay loaded.
#pragma once

#include <com/ClassFactory.h>

#include <string>
#include <vector>

constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
constexpr DWORD CLSCTX_INPROC_HANDLER = 0x2;
constexpr DWORD CLSCTX_LOCAL_SERVER = 0x4;
constexpr DWORD CLSCTX_REMOTE_SERVER = 0x10;
constexpr DWORD CLSCTX_ALL =
    CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER;

constexpr DWORD REGCLS_SINGLEUSE = 0;
constexpr DWORD REGCLS_MULTIPLEUSE = 1;

constexpr HRESULT CO_E_ERRORINDLL = makeHResult(0x800401F9u);
constexpr std::uint32_t ERROR_MOD_NOT_FOUND = 126;

// E_POINTER for a null out pointer; REGDB_E_CLASSNOTREG for a class neither registered here
// nor in the registry; HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND) for a module that does not
// load and CO_E_ERRORINDLL for one without DllGetClassObject. Otherwise the factory's answer.
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID riid,
                         void** object);

namespace com {

// The loader's reason why `module` did not load the last time CoCreateInstance tried it, such
// as "cannot open shared object file: No such file or directory"; empty when it loaded or was
// not tried.
std::string moduleLoadFailure(const std::string& module);

} // namespace com

// Registers `factory` (which must answer IClassFactory) for the class, holding a reference
// until revoked; a later registration of the same class takes precedence while it lasts.
HRESULT CoRegisterClassObject(REFCLSID clsid, IUnknown* factory, DWORD context, DWORD flags,
                              DWORD* cookie);
// CO_E_OBJNOTREG for a cookie that names no registration.
HRESULT CoRevokeClassObject(DWORD cookie);

constexpr HRESULT CO_E_OBJNOTREG = makeHResult(0x800401FBu);

namespace com::test {

struct CreationRequest {
    CLSID clsid;
    DWORD context;
    IID iid;
};
// Every CoCreateInstance call of the process, in order.
std::vector<CreationRequest> creationRequests();
void clearCreationRequests();

} // namespace com::test
