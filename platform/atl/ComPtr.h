// CComPtr: an owning interface pointer. Construction and assignment add a reference,
// destruction and Release drop it.
#pragma once

#include <atl/AtlThrow.h>
#include <com/Unknown.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

template <class T>
class CComPtr {
public:
    CComPtr() = default;
    CComPtr(std::nullptr_t) {}
    CComPtr(T* lp) : p(lp) {
        if (p != nullptr) {
            p->AddRef();
        }
    }
    CComPtr(const CComPtr& other) : CComPtr(other.p) {}
    CComPtr(CComPtr&& other) noexcept : p(other.p) { other.p = nullptr; }
    ~CComPtr() { Release(); }

    CComPtr& operator=(T* lp) {
        if (lp != nullptr) {
            lp->AddRef();
        }
        T* old = p;
        p = lp;
        if (old != nullptr) {
            old->Release();
        }
        return *this;
    }
    CComPtr& operator=(const CComPtr& other) { return *this = other.p; }
    CComPtr& operator=(CComPtr&& other) noexcept {
        if (this != std::addressof(other)) {
            T* old = p;
            p = other.p;
            other.p = nullptr;
            if (old != nullptr) {
                old->Release();
            }
        }
        return *this;
    }
    CComPtr& operator=(std::nullptr_t) {
        Release();
        return *this;
    }

    void Release() {
        T* old = p;
        if (old != nullptr) {
            p = nullptr;
            old->Release();
        }
    }

    operator T*() const { return p; }
    // Using an empty pointer is the class library's failure rather than a crash.
    T* operator->() const {
        ATLENSURE(p != nullptr);
        return p;
    }
    T& operator*() const {
        ATLENSURE(p != nullptr);
        return *p;
    }
    // For out-parameters; the pointer must be empty, as the callee overwrites it.
    T** operator&() {
        ATLENSURE(p == nullptr);
        return &p;
    }
    bool operator!() const { return p == nullptr; }

    void Attach(T* lp) {
        T* old = p;
        p = lp;
        if (old != nullptr) {
            old->Release();
        }
    }
    T* Detach() {
        T* result = p;
        p = nullptr;
        return result;
    }
    HRESULT CopyTo(T** out) const {
        if (out == nullptr) {
            return E_POINTER;
        }
        *out = p;
        if (p != nullptr) {
            p->AddRef();
        }
        return S_OK;
    }
    template <class Q>
    HRESULT QueryInterface(Q** out) const {
        if (out == nullptr) {
            return E_POINTER;
        }
        if (p == nullptr) {
            *out = nullptr;
            return E_POINTER;
        }
        return p->QueryInterface(com::iidOf<Q>(), reinterpret_cast<void**>(out));
    }
    // True when both pointers reach the same object (compared through IUnknown).
    bool IsEqualObject(IUnknown* other) const;

    T* p = nullptr;
};

template <class T>
bool CComPtr<T>::IsEqualObject(IUnknown* other) const {
    if (p == nullptr && other == nullptr) {
        return true;
    }
    if (p == nullptr || other == nullptr) {
        return false;
    }
    CComPtr<IUnknown> mine;
    CComPtr<IUnknown> theirs;
    p->QueryInterface(com::iidOf<IUnknown>(), reinterpret_cast<void**>(&mine));
    other->QueryInterface(com::iidOf<IUnknown>(), reinterpret_cast<void**>(&theirs));
    return mine.p == theirs.p;
}

template <class T, class U>
bool operator==(const CComPtr<T>& a, const CComPtr<U>& b) {
    return a.p == b.p;
}
template <class T, class U>
bool operator!=(const CComPtr<T>& a, const CComPtr<U>& b) {
    return a.p != b.p;
}
template <class T>
bool operator==(const CComPtr<T>& a, std::nullptr_t) {
    return a.p == nullptr;
}
template <class T>
bool operator!=(const CComPtr<T>& a, std::nullptr_t) {
    return a.p != nullptr;
}
template <class T>
bool operator==(const CComPtr<T>& a, T* b) {
    return a.p == b;
}
template <class T>
bool operator!=(const CComPtr<T>& a, T* b) {
    return a.p != b;
}

namespace std {
template <class T>
struct hash<CComPtr<T>> {
    std::size_t operator()(const CComPtr<T>& value) const noexcept { return hash<T*>{}(value.p); }
};
} // namespace std
