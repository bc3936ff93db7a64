// COM objects for tests. Each answers IUnknown and IDispatch (through its first interface) and
// every interface it lists; calls by dispatch id are not served. The derived class implements
// the interfaces' own methods.
#pragma once

#include <atl/ComPtr.h>
#include <com/Dispatch.h>

#include <tuple>
#include <utility>

namespace TestSupport {

template <class... Interfaces> class AnsweringInterfaces : public Interfaces... {
public:
    HRESULT QueryInterface(REFIID riid, void** ppvObject) override {
        if (ppvObject == nullptr) {
            return E_POINTER;
        }
        *ppvObject = nullptr;
        if (riid == com::iidOf<IUnknown>() || riid == com::iidOf<IDispatch>()) {
            *ppvObject = static_cast<First*>(this);
        } else {
            ((riid == com::iidOf<Interfaces>() ? (*ppvObject = static_cast<Interfaces*>(this), true)
                                               : false) ||
             ...);
        }
        if (*ppvObject == nullptr) {
            return E_NOINTERFACE;
        }
        static_cast<First*>(this)->AddRef();
        return S_OK;
    }

    HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

private:
    using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;
};

// Lives on the test's stack: it counts its references, which the test reads, and is never
// deleted through them.
template <class... Interfaces> class CountedObject : public AnsweringInterfaces<Interfaces...> {
public:
    ULONG AddRef() override { return ++references; }
    ULONG Release() override { return --references; }

    ULONG references = 0;
};

// Lives on the heap and is owned by its references: the last release deletes it.
template <class... Interfaces> class TestComObject : public AnsweringInterfaces<Interfaces...> {
public:
    virtual ~TestComObject() = default;

    ULONG AddRef() override { return ++references_; }
    ULONG Release() override {
        const ULONG left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }

private:
    ULONG references_ = 0;
};

// Creates a heap test object owned by the returned pointer.
template <class T, class... Args> CComPtr<T> makeTestObject(Args&&... args) {
    return CComPtr<T>(new T(std::forward<Args>(args)...));
}

} // namespace TestSupport
