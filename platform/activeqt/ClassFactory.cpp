#include <activeqt/ClassFactory.h>

#include <activeqt/QAxFactory.h>
#include <activeqt/ServerLock.h>
#include <activeqt/ServerObject.h>
#include <activeqt/UuidConversion.h>

#include <exception>
#include <memory>
#include <new>

namespace qax {

ClassFactory::ClassFactory(const QAxFactory& factory, const QString& key)
    : factory_(factory), key_(key) {}

HRESULT ClassFactory::QueryInterface(REFIID riid, void** object) {
    if (!object) {
        return E_POINTER;
    }
    if (riid == com::iidOf<IUnknown>() || riid == com::iidOf<IClassFactory>()) {
        *object = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

HRESULT ClassFactory::CreateInstance(IUnknown* outer, REFIID riid, void** object) {
    if (!object) {
        return E_POINTER;
    }
    *object = nullptr;
    if (outer) {
        return CLASS_E_NOAGGREGATION;
    }
    try {
        std::unique_ptr<QObject> control(factory_.createObject(key_));
        if (!control) {
            return E_UNEXPECTED;
        }
        auto* server = new ServerObject(control.get(), toGuid(factory_.interfaceID(key_)));
        control.release();
        server->AddRef();
        const HRESULT hr = server->QueryInterface(riid, object);
        server->Release();
        return hr;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

HRESULT ClassFactory::LockServer(BOOL lock) {
    if (lock) {
        lockServer();
    } else {
        unlockServer();
    }
    return S_OK;
}

} // namespace qax
