// CAtlDllModuleT<T>: the module object of an in-process server. Its class table
// (ClassTable.h) gives the class factories of DllGetClassObject, the registration of
// DllRegisterServer and DllUnregisterServer, and the lock count of DllCanUnloadNow.
//
//   class GCodeGeneratorModule : public ATL::CAtlDllModuleT<GCodeGeneratorModule> {
//   public:
//       DECLARE_LIBID(LIBID_GCodeGeneratorLib)
//   };
//   GCodeGeneratorModule _AtlModule;
//
// A module without DECLARE_REGISTRY_APPID has the application id "", so %APPID% is empty.
#pragma once

#include <atl/ClassTable.h>
#include <atl/Module.h>
#include <atl/TypeLibrary.h>
#include <com/Dispatch.h>
#include <com/ThreadLocale.h>

#include <mutex>

namespace ATL {

template <class T> class CAtlDllModuleT : public CAtlModule {
public:
    // Starts every class of the table (ObjectMain(true)) before any object can be made.
    CAtlDllModuleT() : CAtlModule(&detail::classTableHead) {
        detail::classTableStarted = true;
        for (_ATL_OBJMAP_ENTRY* entry = detail::classTableHead; entry != nullptr;
             entry = entry->next) {
            entry->pfnObjectMain(true);
        }
    }
    // Drops the cached class factories and ends every class (ObjectMain(false)).
    ~CAtlDllModuleT() override {
        for (_ATL_OBJMAP_ENTRY* entry = detail::classTableHead; entry != nullptr;
             entry = entry->next) {
            detail::stopClassEntry(*entry);
        }
        detail::classTableStarted = false;
    }

    static const GUID& GetLibraryId() { return GUID_NULL; }
    static LPCOLESTR GetAppId() { return u""; }

    HRESULT AddCommonRGSReplacements(CRegObject& registrar) override {
        const HRESULT hr = CAtlModule::AddCommonRGSReplacements(registrar);
        return FAILED(hr) ? hr : registrar.AddReplacement(u"APPID", T::GetAppId());
    }

    // S_OK once no object and no server lock keeps the module, else S_FALSE.
    HRESULT DllCanUnloadNow() const { return GetLockCount() == 0 ? S_OK : S_FALSE; }

    // The class's factory, made once under the module's lock and kept by the table, asked for
    // `riid`. E_POINTER for a null result, CLASS_E_CLASSNOTAVAILABLE for a class not listed.
    HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv) {
        if (ppv == nullptr) {
            return E_POINTER;
        }
        *ppv = nullptr;
        for (_ATL_OBJMAP_ENTRY* entry = detail::classTableHead; entry != nullptr;
             entry = entry->next) {
            if (*entry->pclsid != clsid) {
                continue;
            }
            {
                std::lock_guard<std::recursive_mutex> guard(m_csStaticDataInitAndTypeInfo);
                if (entry->pCF == nullptr) {
                    const HRESULT hr = entry->pfnGetClassObject(
                        reinterpret_cast<void*>(entry->pfnCreateInstance), com::iidOf<IUnknown>(),
                        reinterpret_cast<void**>(&entry->pCF));
                    if (FAILED(hr)) {
                        return hr;
                    }
                }
            }
            return entry->pCF->QueryInterface(riid, ppv);
        }
        return CLASS_E_CLASSNOTAVAILABLE;
    }

    // Each class's registration in table order, stopping at the first failure, then the
    // module's type library (TYPELIB resource 1), all under the system's default locale
    // (the thread's locale is restored afterwards).
    HRESULT DllRegisterServer(BOOL withTypeLibrary = TRUE) {
        const SystemLocale locale;
        const HRESULT hr = updateClasses(true);
        if (FAILED(hr) || !withTypeLibrary) {
            return hr;
        }
        return AtlRegisterTypeLib(GetModuleInstance(), 1);
    }
    HRESULT DllUnregisterServer(BOOL withTypeLibrary = TRUE) {
        const SystemLocale locale;
        const HRESULT hr = updateClasses(false);
        if (FAILED(hr) || !withTypeLibrary) {
            return hr;
        }
        return AtlUnRegisterTypeLib(GetModuleInstance(), 1);
    }

private:
    class SystemLocale {
    public:
        SystemLocale() : previous_(GetThreadLocale()) { SetThreadLocale(LOCALE_SYSTEM_DEFAULT); }
        ~SystemLocale() { SetThreadLocale(previous_); }
        SystemLocale(const SystemLocale&) = delete;
        SystemLocale& operator=(const SystemLocale&) = delete;

    private:
        LCID previous_;
    };

    HRESULT updateClasses(bool doRegister) {
        HRESULT hr = S_OK;
        for (_ATL_OBJMAP_ENTRY* entry = detail::classTableHead; entry != nullptr && SUCCEEDED(hr);
             entry = entry->next) {
            hr = entry->pfnUpdateRegistry(doRegister ? TRUE : FALSE);
        }
        return hr;
    }
};

} // namespace ATL

// The module's type library id, as GetLibraryId() answers it.
#define DECLARE_LIBID(libid)                                                                       \
    static const GUID& GetLibraryId() {                                                            \
        static const GUID id = libid;                                                              \
        return id;                                                                                 \
    }
