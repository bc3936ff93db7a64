// VARIANT: a type code and an 8-byte value. A VARIANT owns what it holds (a BSTR, one
// interface reference, a SAFEARRAY) unless VT_BYREF is set; VariantClear frees it.
#pragma once

#include <com/Dispatch.h>
#include <com/SafeArray.h>
#include <com/VarType.h>

struct VARIANT {
    VARTYPE vt;
    WORD wReserved1;
    WORD wReserved2;
    WORD wReserved3;
    union {
        LONG lVal;
        INT intVal;
        BYTE bVal;
        SHORT iVal;
        USHORT uiVal;
        ULONG ulVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        SCODE scode;
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
        SAFEARRAY* parray;
        void* byref;
    };
};

// Sets VT_EMPTY without looking at the old contents.
void VariantInit(VARIANT* v);
// Frees the contents and sets VT_EMPTY. DISP_E_ARRAYISLOCKED for a locked array and
// DISP_E_BADVARTYPE for an unknown type leave the VARIANT as it was.
HRESULT VariantClear(VARIANT* v);
// Clears `dest`, then copies `source` deeply: a new BSTR, one added reference, a copied
// array. On failure `dest` is left VT_EMPTY.
HRESULT VariantCopy(VARIANT* dest, const VARIANT* source);
