// CComVariant: a VARIANT that owns its contents and clears them when it goes. Copies are
// deep; a copy or allocation that fails throws the class library's failure.
#pragma once

#include <atl/ActualVartype.h>
#include <atl/AtlThrow.h>
#include <atl/ComBSTR.h>
#include <com/Bstr.h>
#include <com/Variant.h>

class CComVariant : public VARIANT {
public:
    CComVariant() { ::VariantInit(this); }
    CComVariant(const VARIANT& source) {
        ::VariantInit(this);
        copyOrThrow(&source);
    }
    CComVariant(const CComVariant& source) : CComVariant(static_cast<const VARIANT&>(source)) {}
    CComVariant(CComVariant&& source) noexcept : VARIANT(source) { ::VariantInit(&source); }
    // A copy of the array, typed VT_ARRAY | its actual element type.
    CComVariant(const SAFEARRAY* source) {
        ::VariantInit(this);
        auto* array = const_cast<SAFEARRAY*>(source);
        VARTYPE elementType = VT_EMPTY;
        HRESULT hr = AtlSafeArrayGetActualVartype(array, &elementType);
        if (SUCCEEDED(hr)) {
            hr = ::SafeArrayCopy(array, &parray);
        }
        if (FAILED(hr)) {
            AtlThrow(hr);
        }
        vt = static_cast<VARTYPE>(VT_ARRAY | elementType);
    }
    // VT_BSTR with a copy up to the first NUL; a null text stays null.
    CComVariant(LPCOLESTR text) {
        ::VariantInit(this);
        bstrVal = text == nullptr ? nullptr : CComBSTR(text).Detach();
        vt = VT_BSTR;
    }
    // VT_BSTR with all units of the string, NULs included.
    CComVariant(const CComBSTR& text) {
        ::VariantInit(this);
        bstrVal = text.Copy();
        vt = VT_BSTR;
    }
    CComVariant(bool value) {
        ::VariantInit(this);
        vt = VT_BOOL;
        boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    }
    CComVariant(int value) {
        ::VariantInit(this);
        vt = VT_I4;
        lVal = value;
    }
    CComVariant(double value) {
        ::VariantInit(this);
        vt = VT_R8;
        dblVal = value;
    }
    // One added reference; null is kept as a null interface of that type.
    CComVariant(IDispatch* object) {
        ::VariantInit(this);
        vt = VT_DISPATCH;
        pdispVal = object;
        if (object != nullptr) {
            object->AddRef();
        }
    }
    CComVariant(IUnknown* object) {
        ::VariantInit(this);
        vt = VT_UNKNOWN;
        punkVal = object;
        if (object != nullptr) {
            object->AddRef();
        }
    }
    ~CComVariant() { ::VariantClear(this); }

    CComVariant& operator=(const CComVariant& source) {
        copyOrThrow(&source);
        return *this;
    }
    CComVariant& operator=(const VARIANT& source) {
        copyOrThrow(&source);
        return *this;
    }
    CComVariant& operator=(CComVariant&& source) noexcept {
        if (this != &source) {
            ::VariantClear(this);
            static_cast<VARIANT&>(*this) = source;
            ::VariantInit(&source);
        }
        return *this;
    }

    HRESULT Clear() { return ::VariantClear(this); }
    // A deep copy of `source` replaces the contents; the failure code is returned.
    HRESULT Copy(const VARIANT* source) { return ::VariantCopy(this, source); }
    // Moves the contents into `dest` (cleared first) and leaves this VT_EMPTY.
    HRESULT Detach(VARIANT* dest) {
        if (dest == nullptr) {
            return E_POINTER;
        }
        if (const HRESULT hr = ::VariantClear(dest); FAILED(hr)) {
            return hr;
        }
        *dest = *this;
        ::VariantInit(this);
        return S_OK;
    }

private:
    void copyOrThrow(const VARIANT* source) {
        if (const HRESULT hr = ::VariantCopy(this, source); FAILED(hr)) {
            AtlThrow(hr);
        }
    }
};
