// The COM part of a host object for tests: it answers IUnknown, IDispatch and its own
// interface, counts its references and deletes itself at 0. Calls by dispatch id are not
// served; the derived class implements the interface's own methods.
#pragma once

#include <atl/ComPtr.h>
#include <com/Dispatch.h>

#include <utility>

namespace TestSupport {

template <class Interface> class TestComObject : public Interface {
public:
    virtual ~TestComObject() = default;

    HRESULT QueryInterface(REFIID riid, void** ppvObject) override {
        if (ppvObject == nullptr) {
            return E_POINTER;
        }
        if (riid == com::iidOf<Interface>() || riid == com::iidOf<IDispatch>() ||
            riid == com::iidOf<IUnknown>()) {
            *ppvObject = static_cast<Interface*>(this);
            AddRef();
            return S_OK;
        }
        *ppvObject = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++refCount; }
    ULONG Release() override {
        const ULONG count = --refCount;
        if (count == 0) {
            delete this;
        }
        return count;
    }

    HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

private:
    ULONG refCount = 0;
};

// Creates a test object owned by the returned pointer.
template <class T, class... Args> CComPtr<T> makeTestObject(Args&&... args) {
    return CComPtr<T>(new T(std::forward<Args>(args)...));
}

} // namespace TestSupport
