#include <com/Variant.h>

#include <com/Bstr.h>

namespace {

bool isKnownScalar(VARTYPE vt) {
    switch (vt) {
    case VT_EMPTY:
    case VT_NULL:
    case VT_I2:
    case VT_I4:
    case VT_R8:
    case VT_BSTR:
    case VT_DISPATCH:
    case VT_ERROR:
    case VT_BOOL:
    case VT_UNKNOWN:
    case VT_UI1:
    case VT_UI4:
    case VT_INT:
        return true;
    default:
        return false;
    }
}

bool isValid(VARTYPE vt) {
    if ((vt & (VT_BYREF | VT_ARRAY)) != 0) {
        return (vt & ~(VT_BYREF | VT_ARRAY | VT_TYPEMASK)) == 0;
    }
    return isKnownScalar(vt);
}

} // namespace

void VariantInit(VARIANT* v) {
    v->vt = VT_EMPTY;
    v->wReserved1 = 0;
    v->wReserved2 = 0;
    v->wReserved3 = 0;
    v->byref = nullptr;
}

HRESULT VariantClear(VARIANT* v) {
    if (v == nullptr) {
        return E_INVALIDARG;
    }
    if (!isValid(v->vt)) {
        return DISP_E_BADVARTYPE;
    }
    if ((v->vt & VT_BYREF) == 0) {
        if ((v->vt & VT_ARRAY) != 0) {
            if (const HRESULT hr = SafeArrayDestroy(v->parray); FAILED(hr)) {
                return hr;
            }
        } else if (v->vt == VT_BSTR) {
            SysFreeString(v->bstrVal);
        } else if ((v->vt == VT_DISPATCH || v->vt == VT_UNKNOWN) && v->punkVal != nullptr) {
            v->punkVal->Release();
        }
    }
    VariantInit(v);
    return S_OK;
}

HRESULT VariantCopy(VARIANT* dest, const VARIANT* source) {
    if (dest == nullptr || source == nullptr) {
        return E_INVALIDARG;
    }
    if (dest == source) {
        return S_OK;
    }
    if (!isValid(source->vt)) {
        return DISP_E_BADVARTYPE;
    }
    if (const HRESULT hr = VariantClear(dest); FAILED(hr)) {
        return hr;
    }
    VARIANT copy = *source;
    if ((source->vt & VT_BYREF) == 0) {
        if ((source->vt & VT_ARRAY) != 0) {
            if (const HRESULT hr = SafeArrayCopy(source->parray, &copy.parray); FAILED(hr)) {
                return hr;
            }
        } else if (source->vt == VT_BSTR && source->bstrVal != nullptr) {
            copy.bstrVal = SysAllocStringLen(source->bstrVal, SysStringLen(source->bstrVal));
            if (copy.bstrVal == nullptr) {
                return E_OUTOFMEMORY;
            }
        } else if ((source->vt == VT_DISPATCH || source->vt == VT_UNKNOWN) &&
                   source->punkVal != nullptr) {
            source->punkVal->AddRef();
        }
    }
    *dest = copy;
    return S_OK;
}
