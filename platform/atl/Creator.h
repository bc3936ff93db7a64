// Creator functions of the class table: how a class factory or an object of a class is made
// and handed out under a requested interface.
#pragma once

#include <atl/ClassTable.h>

#include <new>
#include <type_traits>

namespace ATL {

namespace detail {

template <class T, class = void> struct TakesVoid : std::false_type {};
template <class T>
struct TakesVoid<T, std::void_t<decltype(std::declval<T&>().SetVoid(nullptr))>> : std::true_type {};

} // namespace detail

// Makes a T (a CComObject or CComObjectCached) with no references, hands `pv` to it when it
// takes one (a class factory takes its instance creator), runs FinalConstruct and answers the
// interface; a failure destroys the new object and is answered.
template <class T> class CComCreator {
public:
    static HRESULT WINAPI CreateInstance(void* pv, REFIID riid, void** ppv) {
        if (ppv == nullptr) {
            return E_POINTER;
        }
        *ppv = nullptr;
        T* made = new (std::nothrow) T();
        if (made == nullptr) {
            return E_OUTOFMEMORY;
        }
        if constexpr (detail::TakesVoid<T>::value) {
            made->SetVoid(pv);
        }
        // Held during FinalConstruct, so that a reference it takes and drops keeps the object.
        made->InternalAddRef();
        HRESULT hr = made->FinalConstruct();
        made->InternalRelease();
        if (SUCCEEDED(hr)) {
            hr = made->QueryInterface(riid, ppv);
        }
        if (FAILED(hr)) {
            delete made;
        }
        return hr;
    }
};

template <HRESULT hr> class CComFailCreator {
public:
    static HRESULT WINAPI CreateInstance(void*, REFIID, void** ppv) {
        if (ppv == nullptr) {
            return E_POINTER;
        }
        *ppv = nullptr;
        return hr;
    }
};

// T1 without an outer object, T2 with one.
template <class T1, class T2> class CComCreator2 {
public:
    static HRESULT WINAPI CreateInstance(void* pv, REFIID riid, void** ppv) {
        return pv == nullptr ? T1::CreateInstance(nullptr, riid, ppv)
                             : T2::CreateInstance(pv, riid, ppv);
    }
};

} // namespace ATL
