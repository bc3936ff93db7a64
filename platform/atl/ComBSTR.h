// CComBSTR: owns one BSTR. Every failed allocation throws the class library's out-of-memory
// failure.
#pragma once

#include <atl/AtlThrow.h>
#include <atl/Module.h>
#include <com/Bstr.h>
#include <com/Utf.h>
#include <win/Resources.h>

#include <memory>
#include <utility>

class CComBSTR {
public:
    CComBSTR() = default;
    CComBSTR(std::nullptr_t) {}
    // A null text gives a null string, an empty one an allocated empty string.
    CComBSTR(LPCOLESTR text) : m_str(allocate(text)) {}
    // The first `length` units of `text` (unset when `text` is null); 0 gives a null string,
    // a negative length E_INVALIDARG.
    CComBSTR(int length, LPCOLESTR text) {
        if (length < 0) {
            AtlThrow(E_INVALIDARG);
        }
        if (length > 0) {
            m_str = allocate(text, static_cast<UINT>(length));
        }
    }
    // UTF-8 text; null gives a null string.
    CComBSTR(const char* text) {
        if (text != nullptr) {
            const com::WString wide = com::utf8ToUtf16(text);
            m_str = allocate(wide.c_str(), static_cast<UINT>(wide.size()));
        }
    }
    CComBSTR(const CComBSTR& other) : m_str(other.Copy()) {}
    CComBSTR(CComBSTR&& other) noexcept : m_str(other.Detach()) {}
    ~CComBSTR() { ::SysFreeString(m_str); }

    CComBSTR& operator=(const CComBSTR& other) {
        if (this != std::addressof(other)) {
            Attach(other.Copy());
        }
        return *this;
    }
    CComBSTR& operator=(CComBSTR&& other) noexcept {
        if (this != std::addressof(other)) {
            Attach(other.Detach());
        }
        return *this;
    }
    CComBSTR& operator=(LPCOLESTR text) {
        Attach(allocate(text));
        return *this;
    }

    // Units, NULs included; 0 for a null string.
    unsigned int Length() const { return ::SysStringLen(m_str); }
    operator BSTR() const { return m_str; }
    // For out-parameters; the string must be empty, as the callee overwrites it.
    BSTR* operator&() {
        ATLENSURE(m_str == nullptr);
        return &m_str;
    }
    bool operator!() const { return m_str == nullptr; }

    // A new BSTR with the same units, owned by the caller; null for a null string.
    BSTR Copy() const {
        if (m_str == nullptr) {
            return nullptr;
        }
        return allocate(m_str, Length());
    }
    BSTR Detach() {
        BSTR result = m_str;
        m_str = nullptr;
        return result;
    }
    // Takes ownership of `bstr`, freeing the string held so far.
    void Attach(BSTR bstr) {
        if (bstr != m_str) {
            ::SysFreeString(m_str);
            m_str = bstr;
        }
    }
    void Empty() {
        ::SysFreeString(m_str);
        m_str = nullptr;
    }

    // Replaces the string with the module's string resource. Throws nothing: false, leaving a
    // null string, when the module has no such string or it cannot be copied.
    bool LoadString(HINSTANCE instance, UINT id) {
        Empty();
        LPCWSTR resource = nullptr;
        const int length = ::LoadStringW(instance, id, reinterpret_cast<LPWSTR>(&resource), 0);
        if (length <= 0) {
            return false;
        }
        m_str = ::SysAllocStringLen(resource, static_cast<UINT>(length));
        return m_str != nullptr;
    }
    // From the resources of the module whose module object exists; false without one.
    bool LoadString(UINT id) {
        if (ATL::_pAtlModule == nullptr) {
            Empty();
            return false;
        }
        return LoadString(ATL::_pAtlModule->GetResourceInstance(), id);
    }

    BSTR m_str = nullptr;

private:
    static BSTR allocate(LPCOLESTR text) {
        if (text == nullptr) {
            return nullptr;
        }
        BSTR result = ::SysAllocString(text);
        if (result == nullptr) {
            AtlThrow(E_OUTOFMEMORY);
        }
        return result;
    }
    static BSTR allocate(LPCOLESTR text, UINT length) {
        BSTR result = ::SysAllocStringLen(text, length);
        if (result == nullptr) {
            AtlThrow(E_OUTOFMEMORY);
        }
        return result;
    }
};
