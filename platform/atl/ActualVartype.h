// The element type of an array as the class library reads it: interface arrays report
// VT_UNKNOWN, and count as VT_DISPATCH only when both FADF_HAVEIID and FADF_DISPATCH are set.
#pragma once

#include <com/SafeArray.h>

inline HRESULT AtlSafeArrayGetActualVartype(SAFEARRAY* psa, VARTYPE* vt) {
    const HRESULT hr = ::SafeArrayGetVartype(psa, vt);
    if (SUCCEEDED(hr) && *vt == VT_UNKNOWN &&
        (psa->fFeatures & (FADF_HAVEIID | FADF_DISPATCH)) == (FADF_HAVEIID | FADF_DISPATCH)) {
        *vt = VT_DISPATCH;
    }
    return hr;
}
