#include <com/ComCreation.h>
#include <com/Registry.h>

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <utility>

namespace {

struct Registration {
    DWORD cookie;
    CLSID clsid;
    IClassFactory* factory;
};

struct ClassTable {
    std::mutex lock;
    std::vector<Registration> registrations;
    DWORD nextCookie = 1;
    std::vector<com::test::CreationRequest> requests;
    std::map<std::string, std::string> loadFailures;
};

ClassTable& table() {
    static ClassTable classes;
    return classes;
}

// The newest registration's factory with a reference for the caller, or null.
IClassFactory* registeredFactory(REFCLSID clsid) {
    auto& classes = table();
    std::lock_guard<std::mutex> guard(classes.lock);
    for (auto it = classes.registrations.rbegin(); it != classes.registrations.rend(); ++it) {
        if (it->clsid == clsid) {
            it->factory->AddRef();
            return it->factory;
        }
    }
    return nullptr;
}

using GetClassObject = HRESULT (*)(REFCLSID, REFIID, void**);

HRESULT serverFactory(REFCLSID clsid, IClassFactory** factory) {
    const auto module = com::registry::stringValue("HKEY_CLASSES_ROOT\\CLSID\\" +
                                                   com::toString(clsid) + "\\InprocServer32");
    if (!module) {
        return REGDB_E_CLASSNOTREG;
    }
    void* handle = dlopen(module->c_str(), RTLD_NOW | RTLD_LOCAL);
    auto& classes = table();
    if (handle == nullptr) {
        // The loader names the module first; the caller names it already.
        const char* said = dlerror();
        std::string reason = said == nullptr ? std::string() : said;
        if (reason.rfind(*module + ": ", 0) == 0) {
            reason.erase(0, module->size() + 2);
        }
        std::lock_guard<std::mutex> guard(classes.lock);
        classes.loadFailures[*module] = reason;
        return HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND);
    }
    {
        std::lock_guard<std::mutex> guard(classes.lock);
        classes.loadFailures.erase(*module);
    }
    auto entry = reinterpret_cast<GetClassObject>(dlsym(handle, "DllGetClassObject"));
    if (entry == nullptr) {
        return CO_E_ERRORINDLL;
    }
    return entry(clsid, com::iidOf<IClassFactory>(), reinterpret_cast<void**>(factory));
}

} // namespace

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID riid,
                         void** object) {
    {
        auto& classes = table();
        std::lock_guard<std::mutex> guard(classes.lock);
        classes.requests.push_back({clsid, context, riid});
    }
    if (object == nullptr) {
        return E_POINTER;
    }
    *object = nullptr;
    IClassFactory* factory = registeredFactory(clsid);
    if (factory == nullptr) {
        if ((context & CLSCTX_INPROC_SERVER) == 0) {
            return REGDB_E_CLASSNOTREG;
        }
        const HRESULT found = serverFactory(clsid, &factory);
        if (FAILED(found)) {
            return found;
        }
        if (factory == nullptr) {
            return E_UNEXPECTED;
        }
    }
    const HRESULT created = factory->CreateInstance(outer, riid, object);
    factory->Release();
    return created;
}

HRESULT CoRegisterClassObject(REFCLSID clsid, IUnknown* factory, DWORD, DWORD, DWORD* cookie) {
    if (factory == nullptr || cookie == nullptr) {
        return E_POINTER;
    }
    *cookie = 0;
    IClassFactory* classFactory = nullptr;
    const HRESULT queried = factory->QueryInterface(com::iidOf<IClassFactory>(),
                                                    reinterpret_cast<void**>(&classFactory));
    if (FAILED(queried) || classFactory == nullptr) {
        return E_NOINTERFACE;
    }
    auto& classes = table();
    std::lock_guard<std::mutex> guard(classes.lock);
    *cookie = classes.nextCookie++;
    classes.registrations.push_back({*cookie, clsid, classFactory});
    return S_OK;
}

HRESULT CoRevokeClassObject(DWORD cookie) {
    IClassFactory* factory = nullptr;
    {
        auto& classes = table();
        std::lock_guard<std::mutex> guard(classes.lock);
        for (auto it = classes.registrations.begin(); it != classes.registrations.end(); ++it) {
            if (it->cookie == cookie) {
                factory = it->factory;
                classes.registrations.erase(it);
                break;
            }
        }
    }
    if (factory == nullptr) {
        return CO_E_OBJNOTREG;
    }
    // Released outside the lock: the factory's end may revoke or register in turn.
    factory->Release();
    return S_OK;
}

namespace com {

std::string moduleLoadFailure(const std::string& module) {
    auto& classes = table();
    std::lock_guard<std::mutex> guard(classes.lock);
    const auto found = classes.loadFailures.find(module);
    return found == classes.loadFailures.end() ? std::string() : found->second;
}

} // namespace com

namespace com::test {

std::vector<CreationRequest> creationRequests() {
    auto& classes = table();
    std::lock_guard<std::mutex> guard(classes.lock);
    return classes.requests;
}

void clearCreationRequests() {
    auto& classes = table();
    std::lock_guard<std::mutex> guard(classes.lock);
    classes.requests.clear();
}

} // namespace com::test
