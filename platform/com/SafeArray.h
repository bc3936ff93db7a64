// SAFEARRAY: a descriptor with bounds, lock count and feature flags, and a hidden prefix in
// front of it that holds the element type (FADF_HAVEVARTYPE) or an interface id
// (FADF_HAVEIID). Interface arrays carry an IID and no type, so SafeArrayGetVartype reports
// VT_UNKNOWN for a VT_DISPATCH array; readers that need the real type test the
// FADF_HAVEIID | FADF_DISPATCH flags.
#pragma once

#include <com/Guid.h>
#include <com/VarType.h>

constexpr USHORT FADF_AUTO = 0x1;
constexpr USHORT FADF_STATIC = 0x2;
constexpr USHORT FADF_EMBEDDED = 0x4;
constexpr USHORT FADF_FIXEDSIZE = 0x10;
constexpr USHORT FADF_RECORD = 0x20;
constexpr USHORT FADF_HAVEIID = 0x40;
constexpr USHORT FADF_HAVEVARTYPE = 0x80;
constexpr USHORT FADF_BSTR = 0x100;
constexpr USHORT FADF_UNKNOWN = 0x200;
constexpr USHORT FADF_DISPATCH = 0x400;
constexpr USHORT FADF_VARIANT = 0x800;

struct SAFEARRAYBOUND {
    ULONG cElements;
    LONG lLbound;
};

// rgsabound holds cDims entries, the last dimension first.
struct SAFEARRAY {
    USHORT cDims;
    USHORT fFeatures;
    ULONG cbElements;
    ULONG cLocks;
    void* pvData;
    SAFEARRAYBOUND rgsabound[1];
};
using LPSAFEARRAY = SAFEARRAY*;

// `bounds` lists the dimensions first to last. Elements start zeroed. Null for an element
// type that cannot be stored, no dimensions, or lack of memory.
SAFEARRAY* SafeArrayCreate(VARTYPE vt, UINT dims, const SAFEARRAYBOUND* bounds);
SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lowerBound, ULONG elements);
// Releases the elements (strings, interfaces, variants) and frees the array;
// DISP_E_ARRAYISLOCKED while a lock is held. Null is S_OK.
HRESULT SafeArrayDestroy(SAFEARRAY* psa);

HRESULT SafeArrayLock(SAFEARRAY* psa);
// E_UNEXPECTED when no lock is held.
HRESULT SafeArrayUnlock(SAFEARRAY* psa);
// Locks and gives the data; SafeArrayUnaccessData unlocks.
HRESULT SafeArrayAccessData(SAFEARRAY* psa, void** data);
HRESULT SafeArrayUnaccessData(SAFEARRAY* psa);

// Dimensions count from 1; DISP_E_BADINDEX for any other. An empty dimension has an upper
// bound one below its lower bound.
HRESULT SafeArrayGetLBound(SAFEARRAY* psa, UINT dim, LONG* lowerBound);
HRESULT SafeArrayGetUBound(SAFEARRAY* psa, UINT dim, LONG* upperBound);
UINT SafeArrayGetDim(SAFEARRAY* psa);
UINT SafeArrayGetElemsize(SAFEARRAY* psa);
// The stored type when FADF_HAVEVARTYPE, VT_RECORD for FADF_RECORD, VT_UNKNOWN when
// FADF_HAVEIID (dispatch arrays too), then the type the flag names; E_INVALIDARG otherwise.
HRESULT SafeArrayGetVartype(SAFEARRAY* psa, VARTYPE* vt);

// `indexes` holds one index per dimension in the order of rgsabound (last dimension first).
// DISP_E_BADINDEX outside the bounds. The get hands out copies (a new BSTR, an added
// reference, a copied VARIANT) that the caller owns; the put stores copies.
HRESULT SafeArrayGetElement(SAFEARRAY* psa, const LONG* indexes, void* element);
// For VT_BSTR the element is the BSTR, for interfaces the pointer, for VT_VARIANT a VARIANT*,
// otherwise a pointer to the value.
HRESULT SafeArrayPutElement(SAFEARRAY* psa, const LONG* indexes, void* element);
HRESULT SafeArrayPtrOfIndex(SAFEARRAY* psa, const LONG* indexes, void** element);

// A deep copy with the same type, flags and bounds, unlocked. A null source gives null.
HRESULT SafeArrayCopy(SAFEARRAY* psa, SAFEARRAY** copy);
