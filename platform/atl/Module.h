// The module object: one per module, counting the objects and server locks that keep the
// module loaded. The module that is built defines one instance at namespace scope, whose
// address tells which module it is; its class tables and registration derive from this.
#pragma once

#include <atl/AtlThrow.h>
#include <atl/ModulePath.h>
#include <atl/RegObject.h>
#include <com/Types.h>
#include <win/Resources.h>

#include <atomic>
#include <mutex>

namespace ATL {

class CAtlModule;

// The module whose objects this code creates; set while a module object exists. Hidden
// symbols keep it one per shared object, as on the platform it is one per DLL.
inline CAtlModule* _pAtlModule = nullptr;

class CAtlModule {
public:
    CAtlModule() : CAtlModule(nullptr) {}
    virtual ~CAtlModule() {
        if (_pAtlModule == this) {
            _pAtlModule = nullptr;
        }
    }
    CAtlModule(const CAtlModule&) = delete;
    CAtlModule& operator=(const CAtlModule&) = delete;

    // Both answer the new count; objects may be made on any thread.
    LONG Lock() { return ++lockCount; }
    LONG Unlock() { return --lockCount; }
    LONG GetLockCount() const { return lockCount; }

    // The shared object or program that holds the module object, where its resources are.
    HINSTANCE GetModuleInstance() const {
        return win::moduleHandleOf(moduleAddress_ != nullptr ? moduleAddress_ : this);
    }
    HINSTANCE GetResourceInstance() const { return GetModuleInstance(); }

    // The replacements every script of the module gets: MODULE, the module's file.
    virtual HRESULT AddCommonRGSReplacements(CRegObject& registrar) {
        return registrar.AddReplacement(u"MODULE", modulePathOf(GetModuleInstance()).c_str());
    }

    // Runs the module's registry resource `id`, with the common replacements and then
    // `extra` (a list ended by a null name), which may override them.
    HRESULT UpdateRegistryFromResource(UINT id, BOOL doRegister,
                                       const _ATL_REGMAP_ENTRY* extra = nullptr) {
        CRegObject registrar;
        HRESULT hr = AddCommonRGSReplacements(registrar);
        for (; SUCCEEDED(hr) && extra != nullptr && extra->szKey != nullptr; ++extra) {
            hr = registrar.AddReplacement(extra->szKey, extra->szData);
        }
        if (FAILED(hr)) {
            return hr;
        }
        return doRegister ? registrar.ResourceRegister(GetResourceInstance(), id)
                          : registrar.ResourceUnregister(GetResourceInstance(), id);
    }

    // Guards the one-time creation of the module's class factories.
    std::recursive_mutex m_csStaticDataInitAndTypeInfo;

protected:
    // `moduleAddress` lies in the module, for module objects that may live elsewhere.
    explicit CAtlModule(const void* moduleAddress) : moduleAddress_(moduleAddress) {
        _pAtlModule = this;
    }

private:
    const void* moduleAddress_;
    std::atomic<LONG> lockCount{0};
};

} // namespace ATL

// A class's registration: its registry resource run in the running module (which must exist,
// else the class library's E_FAIL failure).
#define DECLARE_REGISTRY_RESOURCEID(id)                                                            \
    static HRESULT WINAPI UpdateRegistry(BOOL doRegister) {                                        \
        ATLENSURE(::ATL::_pAtlModule != nullptr);                                                  \
        return ::ATL::_pAtlModule->UpdateRegistryFromResource(id, doRegister);                     \
    }
