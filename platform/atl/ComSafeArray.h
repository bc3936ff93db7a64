// CComSafeArray<T>: holds one locked SAFEARRAY of T (double, BYTE, int/LONG or IDispatch*).
// The destructor unlocks and destroys the array, so an array that belongs to someone else
// must be given back with Detach. Failures throw the class library's failures.
#pragma once

#include <atl/ActualVartype.h>
#include <atl/AtlThrow.h>
#include <com/Dispatch.h>
#include <com/SafeArray.h>

template <class T> struct CComSafeArrayTraits;

template <> struct CComSafeArrayTraits<double> { static constexpr VARTYPE vartype = VT_R8; };
template <> struct CComSafeArrayTraits<BYTE> { static constexpr VARTYPE vartype = VT_UI1; };
template <> struct CComSafeArrayTraits<int> { static constexpr VARTYPE vartype = VT_I4; };
template <> struct CComSafeArrayTraits<IDispatch*> {
    static constexpr VARTYPE vartype = VT_DISPATCH;
};

template <class T> class CComSafeArray {
public:
    CComSafeArray() = default;
    explicit CComSafeArray(ULONG count, LONG lowerBound = 0) { Create(count, lowerBound); }
    // A locked copy of `source`, whose actual element type must be T's (else E_INVALIDARG).
    explicit CComSafeArray(const SAFEARRAY* source) {
        auto* array = const_cast<SAFEARRAY*>(source);
        ATLENSURE_THROW(array != nullptr, E_INVALIDARG);
        checkType(array);
        SAFEARRAY* copy = nullptr;
        ATLENSURE_SUCCEEDED(::SafeArrayCopy(array, &copy));
        lockOrDestroy(copy);
        m_psa = copy;
    }
    CComSafeArray(const CComSafeArray&) = delete;
    CComSafeArray& operator=(const CComSafeArray&) = delete;
    ~CComSafeArray() { Destroy(); }

    // A new one-dimensional array, locked. Out of memory when it cannot be created.
    HRESULT Create(ULONG count = 0, LONG lowerBound = 0) {
        ATLENSURE(m_psa == nullptr);
        SAFEARRAY* created = ::SafeArrayCreateVector(vartype, lowerBound, count);
        if (created == nullptr) {
            AtlThrow(E_OUTOFMEMORY);
        }
        lockOrDestroy(created);
        m_psa = created;
        return S_OK;
    }

    // Takes `source` over without copying and locks it; E_INVALIDARG for null. The actual
    // element type must be T's; a failed type query or lock throws its code.
    HRESULT Attach(const SAFEARRAY* source) {
        auto* array = const_cast<SAFEARRAY*>(source);
        if (array == nullptr) {
            return E_INVALIDARG;
        }
        checkType(array);
        ATLENSURE_SUCCEEDED(::SafeArrayLock(array));
        Destroy();
        m_psa = array;
        return S_OK;
    }
    // Unlocks the array and lets go of it without destroying it.
    SAFEARRAY* Detach() {
        SAFEARRAY* result = m_psa;
        if (result != nullptr) {
            ::SafeArrayUnlock(result);
            m_psa = nullptr;
        }
        return result;
    }
    HRESULT Destroy() {
        if (m_psa == nullptr) {
            return S_OK;
        }
        if (const HRESULT hr = ::SafeArrayUnlock(m_psa); FAILED(hr)) {
            return hr;
        }
        const HRESULT hr = ::SafeArrayDestroy(m_psa);
        if (SUCCEEDED(hr)) {
            m_psa = nullptr;
        }
        return hr;
    }

    // Dimensions count from 0 here.
    LONG GetLowerBound(UINT dim = 0) const {
        LONG bound = 0;
        ATLENSURE_SUCCEEDED(::SafeArrayGetLBound(held(), dim + 1, &bound));
        return bound;
    }
    LONG GetUpperBound(UINT dim = 0) const {
        LONG bound = 0;
        ATLENSURE_SUCCEEDED(::SafeArrayGetUBound(held(), dim + 1, &bound));
        return bound;
    }
    ULONG GetCount(UINT dim = 0) const {
        return static_cast<ULONG>(static_cast<long long>(GetUpperBound(dim)) - GetLowerBound(dim) +
                                  1);
    }

    // The element at `index`, bounds re-read on every call; E_INVALIDARG outside them.
    T& GetAt(LONG index) const { return data()[offsetOf(index)]; }
    // Stores `value` (an interface gets one added reference; the old one is released).
    HRESULT SetAt(LONG index, const T& value) {
        T& slot = data()[offsetOf(index)];
        if constexpr (vartype == VT_DISPATCH) {
            if (value != nullptr) {
                value->AddRef();
            }
            T old = slot;
            slot = value;
            if (old != nullptr) {
                old->Release();
            }
        } else {
            slot = value;
        }
        return S_OK;
    }

    operator SAFEARRAY*() const { return m_psa; }

    SAFEARRAY* m_psa = nullptr;

private:
    static constexpr VARTYPE vartype = CComSafeArrayTraits<T>::vartype;

    static void checkType(SAFEARRAY* array) {
        VARTYPE actual = VT_EMPTY;
        ATLENSURE_SUCCEEDED(AtlSafeArrayGetActualVartype(array, &actual));
        ATLENSURE_THROW(actual == vartype, E_INVALIDARG);
    }
    static void lockOrDestroy(SAFEARRAY* array) {
        if (const HRESULT hr = ::SafeArrayLock(array); FAILED(hr)) {
            ::SafeArrayDestroy(array);
            AtlThrow(hr);
        }
    }
    SAFEARRAY* held() const {
        ATLENSURE(m_psa != nullptr);
        return m_psa;
    }
    T* data() const { return static_cast<T*>(held()->pvData); }
    LONG offsetOf(LONG index) const {
        const LONG lower = GetLowerBound();
        ATLENSURE_THROW(index >= lower && index <= GetUpperBound(), E_INVALIDARG);
        return index - lower;
    }
};
