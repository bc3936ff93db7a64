// COM objects for tests. Each answers IUnknown and every interface it lists, and the objects
// over dispatch interfaces IDispatch as well; calls by dispatch id are not served. The derived
// class implements the interfaces' own methods.
#pragma once

#include <atl/ComPtr.h>
#include <com/Dispatch.h>
#include <com/SelfDeleting.h>

#include <tuple>
#include <utility>

namespace TestSupport {

// Answers IUnknown (through its first interface) and every interface it lists, nothing else.
template <class... Interfaces> class AnsweringUnknown : public Interfaces... {
public:
    HRESULT QueryInterface(REFIID riid, void** ppvObject) override {
        if (ppvObject == nullptr) {
            return E_POINTER;
        }
        *ppvObject = nullptr;
        if (riid == com::iidOf<IUnknown>()) {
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

protected:
    using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;
};

// Also answers IDispatch through its first interface, which must derive from IDispatch.
template <class... Interfaces> class AnsweringInterfaces : public AnsweringUnknown<Interfaces...> {
public:
    HRESULT QueryInterface(REFIID riid, void** ppvObject) override {
        if (ppvObject != nullptr && riid == com::iidOf<IDispatch>()) {
            *ppvObject = static_cast<First*>(this);
            static_cast<First*>(this)->AddRef();
            return S_OK;
        }
        return AnsweringUnknown<Interfaces...>::QueryInterface(riid, ppvObject);
    }

    HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

private:
    using First = typename AnsweringUnknown<Interfaces...>::First;
};

// Lives on the test's stack: it counts its references, which the test reads, and is never
// deleted through them.
template <class Answering> class CountingReferences : public Answering {
public:
    ULONG AddRef() override { return ++references; }
    ULONG Release() override { return --references; }

    ULONG references = 0;
};

template <class... Interfaces>
class CountedObject : public CountingReferences<AnsweringInterfaces<Interfaces...>> {};
template <class... Interfaces>
class TestComObject : public com::SelfDeleting<AnsweringInterfaces<Interfaces...>> {};
// For interfaces that do not derive from IDispatch.
template <class... Interfaces>
class CountedUnknown : public CountingReferences<AnsweringUnknown<Interfaces...>> {};

// Creates a heap test object owned by the returned pointer.
template <class T, class... Args> CComPtr<T> makeTestObject(Args&&... args) {
    return CComPtr<T>(new T(std::forward<Args>(args)...));
}

} // namespace TestSupport
