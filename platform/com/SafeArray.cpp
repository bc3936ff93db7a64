/*
 * Implements the SafeArray functions over a single heap block per array: a hidden prefix, the
 * descriptor with its bounds, and the element data. The feature flags set at creation decide how
 * elements are copied and released, so strings, interfaces and variants are owned by the array
 * while other types are plain bytes. Several functions first ask the hook state for an injected
 * failure, and creation, copying, destruction and locking report to its counters. A lock has to be
 * undone before the array can be destroyed.
 */
#include <com/SafeArray.h>

#include <com/Bstr.h>
#include <com/Variant.h>

#include "HookState.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace {

using com::test::SafeArrayCall;

// The hidden prefix in front of the descriptor: an IID, whose last four bytes hold the
// element type when the array has one.
constexpr std::size_t prefixBytes = sizeof(IID);
// SafeArrayLock refuses to count beyond this.
constexpr ULONG maxLocks = 0xFFFF;

// Bytes per element; 0 marks a type that SafeArrayCreate refuses.
ULONG elementSize(VARTYPE vt) {
    switch (vt) {
    case VT_UI1:
        return 1;
    case VT_I2:
    case VT_BOOL:
        return 2;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_ERROR:
        return 4;
    case VT_R8:
        return 8;
    case VT_BSTR:
    case VT_DISPATCH:
    case VT_UNKNOWN:
        return sizeof(void*);
    case VT_VARIANT:
        return sizeof(VARIANT);
    default:
        return 0;
    }
}

// The start of the allocation, which is what free needs; `psa` itself points past the prefix.
// Holds only for arrays made by allocateArray.
unsigned char* blockOf(SAFEARRAY* psa) {
    return reinterpret_cast<unsigned char*>(psa) - prefixBytes;
}

// Writes the four bytes just before the descriptor. They are also the end of the IID, so an array
// can hold a type or an IID, not both.
void storeVartype(SAFEARRAY* psa, VARTYPE vt) {
    const DWORD value = vt;
    std::memcpy(reinterpret_cast<unsigned char*>(psa) - sizeof(DWORD), &value, sizeof value);
}

VARTYPE storedVartype(SAFEARRAY* psa) {
    DWORD value = 0;
    std::memcpy(&value, reinterpret_cast<unsigned char*>(psa) - sizeof(DWORD), sizeof value);
    return static_cast<VARTYPE>(value);
}

void storeIid(SAFEARRAY* psa, const IID& iid) {
    std::memcpy(blockOf(psa), &iid, sizeof iid);
}

// Elements over all dimensions; false when the data would not fit in memory.
bool countElements(const SAFEARRAYBOUND* bounds, UINT dims, ULONG elementSize, std::size_t& count) {
    std::size_t total = 1;
    for (UINT d = 0; d < dims; ++d) {
        // The multiplications are checked because the bounds come from the caller: a wrapped
        // product would give a small block for a large array. A dimension with no elements makes
        // the count 0, which is valid.
        if (__builtin_mul_overflow(total, std::size_t{bounds[d].cElements}, &total)) {
            return false;
        }
    }
    std::size_t bytes = 0;
    if (__builtin_mul_overflow(total, std::size_t{elementSize}, &bytes)) {
        return false;
    }
    count = total;
    return true;
}

bool countElements(const SAFEARRAY* psa, std::size_t& count) {
    return countElements(psa->rgsabound, psa->cDims, psa->cbElements, count);
}

// The prefix, the descriptor and the zeroed data in one block, so that an array costs one
// allocation; the data is never null, so that callers may hand that of an empty array to
// memcpy. Null when the block would not fit in memory.
SAFEARRAY* allocateArray(UINT dims, std::size_t count, ULONG elementSize) {
    constexpr std::size_t alignment = alignof(std::max_align_t);
    const std::size_t descriptorEnd =
        prefixBytes + offsetof(SAFEARRAY, rgsabound) + dims * sizeof(SAFEARRAYBOUND);
    // Rounds up to the next multiple of the alignment so that any element type can live there:
    // with an alignment of 16, a descriptor ending at 56 puts the data at 64.
    const std::size_t dataOffset = (descriptorEnd + alignment - 1) / alignment * alignment;
    // This product is not checked here; the count has to come from countElements with the same
    // element size.
    const std::size_t dataBytes = count == 0 ? 1 : count * elementSize;
    std::size_t bytes = 0;
    if (__builtin_add_overflow(dataOffset, dataBytes, &bytes)) {
        return nullptr;
    }
    // Zeroed part by part: calloc passes by the allocator's per-thread cache, and math objects
    // make and read back small arrays by the million.
    auto* block = static_cast<unsigned char*>(std::malloc(bytes));
    if (block == nullptr) {
        return nullptr;
    }
    // The zeroes matter: they make the lock count 0, string and interface elements null, and
    // variants empty, so that an array nobody has filled can be released.
    std::memset(block, 0, dataOffset);
    std::memset(block + dataOffset, 0, dataBytes);
    auto* psa = reinterpret_cast<SAFEARRAY*>(block + prefixBytes);
    psa->pvData = block + dataOffset;
    return psa;
}

void freeArray(SAFEARRAY* psa) {
    std::free(blockOf(psa));
}

// The count is not stored but worked out from the bounds, so the bounds must stay as they were
// when the data was allocated.
std::size_t elementCount(const SAFEARRAY* psa) {
    std::size_t count = 0;
    countElements(psa, count);
    return count;
}

void* elementAt(SAFEARRAY* psa, std::size_t offset) {
    return static_cast<unsigned char*>(psa->pvData) + offset * psa->cbElements;
}

// Frees what the first `count` elements own and leaves the slots as they are, so the block has to
// be freed or the slots overwritten afterwards. Taking a count lets SafeArrayCopy undo a copy that
// stopped halfway.
void releaseElements(SAFEARRAY* psa, std::size_t count) {
    if ((psa->fFeatures & (FADF_BSTR | FADF_UNKNOWN | FADF_DISPATCH | FADF_VARIANT)) == 0) {
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        void* element = elementAt(psa, i);
        if ((psa->fFeatures & FADF_BSTR) != 0) {
            SysFreeString(*static_cast<BSTR*>(element));
        } else if ((psa->fFeatures & (FADF_UNKNOWN | FADF_DISPATCH)) != 0) {
            if (auto* unknown = *static_cast<IUnknown**>(element)) {
                unknown->Release();
            }
        } else if ((psa->fFeatures & FADF_VARIANT) != 0) {
            VariantClear(static_cast<VARIANT*>(element));
        }
    }
}

// Copies one element into zeroed storage; E_OUTOFMEMORY when a string cannot be copied.
HRESULT copyElement(const SAFEARRAY* psa, const void* from, void* to) {
    if ((psa->fFeatures & FADF_BSTR) != 0) {
        BSTR source = *static_cast<const BSTR*>(from);
        if (source != nullptr) {
            // Copies by stored length, not up to the first NUL, since a BSTR may contain NULs. A
            // null source leaves the zeroed target null.
            BSTR copy = SysAllocStringLen(source, SysStringLen(source));
            if (copy == nullptr) {
                return E_OUTOFMEMORY;
            }
            *static_cast<BSTR*>(to) = copy;
        }
        return S_OK;
    }
    if ((psa->fFeatures & (FADF_UNKNOWN | FADF_DISPATCH)) != 0) {
        IUnknown* unknown = *static_cast<IUnknown* const*>(from);
        if (unknown != nullptr) {
            // An interface element is shared, not duplicated: both arrays hold a reference to the
            // same object.
            unknown->AddRef();
        }
        *static_cast<IUnknown**>(to) = unknown;
        return S_OK;
    }
    if ((psa->fFeatures & FADF_VARIANT) != 0) {
        auto* dest = static_cast<VARIANT*>(to);
        // VariantCopy clears its target first, so the target has to be a valid variant by then.
        VariantInit(dest);
        return VariantCopy(dest, static_cast<const VARIANT*>(from));
    }
    std::memcpy(to, from, psa->cbElements);
    return S_OK;
}

// Position of an element in the data; DISP_E_BADINDEX outside the bounds.
HRESULT offsetOf(const SAFEARRAY* psa, const LONG* indexes, std::size_t& offset) {
    if (indexes == nullptr) {
        return E_INVALIDARG;
    }
    std::size_t result = 0;
    for (USHORT d = 0; d < psa->cDims; ++d) {
        const SAFEARRAYBOUND& bound = psa->rgsabound[d];
        // Subtracts in 64 bits, because an index of 2147483647 with a lower bound of -1 would
        // overflow a LONG. With a lower bound of 5, index 7 is at position 2.
        const long long index = static_cast<long long>(indexes[d]) - bound.lLbound;
        if (index < 0 || index >= static_cast<long long>(bound.cElements)) {
            return DISP_E_BADINDEX;
        }
        result = result * bound.cElements + static_cast<std::size_t>(index);
    }
    // Counts elements, not bytes; elementAt multiplies by the element size. On failure the
    // caller's `offset` is left alone.
    offset = result;
    return S_OK;
}

// Gives the injected error for this call, or S_OK when there is none and the call should go on.
HRESULT failure(SafeArrayCall call) {
    const auto injected = com::detail::takeSafeArrayFailure(call);
    return injected ? *injected : S_OK;
}

} // namespace

// Gives null for every kind of failure, be it an unsupported type, bad bounds, an injected failure
// or lack of memory. The caller owns the array and ends it with SafeArrayDestroy.
SAFEARRAY* SafeArrayCreate(VARTYPE vt, UINT dims, const SAFEARRAYBOUND* bounds) {
    const ULONG size = elementSize(vt);
    // cDims is a USHORT, so more than 0xFFFF dimensions could not be stored.
    if (size == 0 || dims == 0 || dims > 0xFFFF || bounds == nullptr) {
        return nullptr;
    }
    if (com::detail::takeSafeArrayFailure(SafeArrayCall::Create)) {
        return nullptr;
    }
    std::size_t count = 0;
    if (!countElements(bounds, dims, size, count)) {
        return nullptr;
    }
    SAFEARRAY* psa = allocateArray(dims, count, size);
    if (psa == nullptr) {
        return nullptr;
    }
    psa->cDims = static_cast<USHORT>(dims);
    psa->cbElements = size;
    for (UINT d = 0; d < dims; ++d) {
        // The descriptor keeps the bounds in reverse order: of three dimensions, bounds[0] goes to
        // rgsabound[2]. boundOf turns this round again, so the two must change together.
        psa->rgsabound[dims - 1 - d] = bounds[d];
    }
    switch (vt) {
    case VT_DISPATCH:
        // Interface arrays record an IID in the prefix and the other types their VARTYPE. The
        // second flag of a pair is the one that copying and releasing go by.
        psa->fFeatures = FADF_HAVEIID | FADF_DISPATCH;
        storeIid(psa, com::iidOf<IDispatch>());
        break;
    case VT_UNKNOWN:
        psa->fFeatures = FADF_HAVEIID | FADF_UNKNOWN;
        storeIid(psa, com::iidOf<IUnknown>());
        break;
    case VT_BSTR:
        psa->fFeatures = FADF_HAVEVARTYPE | FADF_BSTR;
        storeVartype(psa, vt);
        break;
    case VT_VARIANT:
        psa->fFeatures = FADF_HAVEVARTYPE | FADF_VARIANT;
        storeVartype(psa, vt);
        break;
    default:
        psa->fFeatures = FADF_HAVEVARTYPE;
        storeVartype(psa, vt);
        break;
    }
    com::detail::countSafeArrays(1);
    return psa;
}

SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lowerBound, ULONG elements) {
    // The count comes before the lower bound in SAFEARRAYBOUND, the reverse of the parameters.
    const SAFEARRAYBOUND bound{elements, lowerBound};
    return SafeArrayCreate(vt, 1, &bound);
}

HRESULT SafeArrayDestroy(SAFEARRAY* psa) {
    if (psa == nullptr) {
        return S_OK;
    }
    // Someone may still hold the data pointer of a locked array, so nothing is released and the
    // caller can try again after unlocking.
    if (psa->cLocks != 0) {
        return DISP_E_ARRAYISLOCKED;
    }
    // Must come before freeArray, as both the elements and the bounds that give their number lie
    // in the block.
    releaseElements(psa, elementCount(psa));
    freeArray(psa);
    com::detail::countSafeArrays(-1);
    return S_OK;
}

// Locks nest: each successful call needs its own SafeArrayUnlock. A failed call leaves the count
// unchanged and must not be undone.
HRESULT SafeArrayLock(SAFEARRAY* psa) {
    if (psa == nullptr) {
        return E_INVALIDARG;
    }
    if (const HRESULT hr = failure(SafeArrayCall::Lock); FAILED(hr)) {
        return hr;
    }
    if (psa->cLocks == maxLocks) {
        return E_UNEXPECTED;
    }
    ++psa->cLocks;
    com::detail::countSafeArrayLocks(1);
    return S_OK;
}

HRESULT SafeArrayUnlock(SAFEARRAY* psa) {
    if (psa == nullptr) {
        return E_INVALIDARG;
    }
    // Stops an unmatched unlock from wrapping the count from 0 to its largest value, which would
    // keep the array from being destroyed.
    if (psa->cLocks == 0) {
        return E_UNEXPECTED;
    }
    --psa->cLocks;
    com::detail::countSafeArrayLocks(-1);
    return S_OK;
}

// On success the array stays locked until SafeArrayUnaccessData; on failure `*data` is null and
// there is nothing to undo.
HRESULT SafeArrayAccessData(SAFEARRAY* psa, void** data) {
    if (psa == nullptr || data == nullptr) {
        return E_INVALIDARG;
    }
    const HRESULT hr = SafeArrayLock(psa);
    *data = SUCCEEDED(hr) ? psa->pvData : nullptr;
    return hr;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* psa) {
    return SafeArrayUnlock(psa);
}

namespace {

// Dimensions count from 1. Of three, dimension 1 is at rgsabound[2], where SafeArrayCreate put the
// first bound it was given.
HRESULT boundOf(SAFEARRAY* psa, UINT dim, const SAFEARRAYBOUND*& bound) {
    if (psa == nullptr) {
        return E_INVALIDARG;
    }
    if (const HRESULT hr = failure(SafeArrayCall::Bounds); FAILED(hr)) {
        return hr;
    }
    if (dim < 1 || dim > psa->cDims) {
        return DISP_E_BADINDEX;
    }
    bound = &psa->rgsabound[psa->cDims - dim];
    return S_OK;
}

} // namespace

HRESULT SafeArrayGetLBound(SAFEARRAY* psa, UINT dim, LONG* lowerBound) {
    if (lowerBound == nullptr) {
        return E_INVALIDARG;
    }
    const SAFEARRAYBOUND* bound = nullptr;
    const HRESULT hr = boundOf(psa, dim, bound);
    if (SUCCEEDED(hr)) {
        *lowerBound = bound->lLbound;
    }
    return hr;
}

// The bound is inclusive: a lower bound of -3 with 5 elements gives 1, and an empty dimension
// starting at 0 gives -1. The sum is made in 64 bits because mixing a LONG with a ULONG would turn
// a negative lower bound into a large number.
HRESULT SafeArrayGetUBound(SAFEARRAY* psa, UINT dim, LONG* upperBound) {
    if (upperBound == nullptr) {
        return E_INVALIDARG;
    }
    const SAFEARRAYBOUND* bound = nullptr;
    const HRESULT hr = boundOf(psa, dim, bound);
    if (SUCCEEDED(hr)) {
        *upperBound = static_cast<LONG>(static_cast<long long>(bound->lLbound) +
                                        static_cast<long long>(bound->cElements) - 1);
    }
    return hr;
}

UINT SafeArrayGetDim(SAFEARRAY* psa) {
    return psa == nullptr ? 0 : psa->cDims;
}

UINT SafeArrayGetElemsize(SAFEARRAY* psa) {
    return psa == nullptr ? 0 : psa->cbElements;
}

HRESULT SafeArrayGetVartype(SAFEARRAY* psa, VARTYPE* vt) {
    if (psa == nullptr || vt == nullptr) {
        return E_INVALIDARG;
    }
    if (const HRESULT hr = failure(SafeArrayCall::Vartype); FAILED(hr)) {
        return hr;
    }
    const USHORT features = psa->fFeatures;
    // The recorded type comes first because plain types have no flag of their own: nothing but the
    // prefix tells a VT_I4 array from a VT_R8 one.
    if ((features & FADF_HAVEVARTYPE) != 0) {
        *vt = storedVartype(psa);
    } else if ((features & FADF_RECORD) != 0) {
        *vt = VT_RECORD;
    } else if ((features & FADF_HAVEIID) != 0) {
        *vt = VT_UNKNOWN;
    } else if ((features & FADF_BSTR) != 0) {
        *vt = VT_BSTR;
    } else if ((features & FADF_UNKNOWN) != 0) {
        *vt = VT_UNKNOWN;
    } else if ((features & FADF_DISPATCH) != 0) {
        *vt = VT_DISPATCH;
    } else if ((features & FADF_VARIANT) != 0) {
        *vt = VT_VARIANT;
    } else {
        return E_INVALIDARG;
    }
    return S_OK;
}

// The caller gets a copy of its own and has to free the string, release the interface or clear the
// variant. What `element` held before is overwritten without being released.
HRESULT SafeArrayGetElement(SAFEARRAY* psa, const LONG* indexes, void* element) {
    if (psa == nullptr || element == nullptr) {
        return E_INVALIDARG;
    }
    std::size_t offset = 0;
    if (const HRESULT hr = offsetOf(psa, indexes, offset); FAILED(hr)) {
        return hr;
    }
    if ((psa->fFeatures & (FADF_BSTR | FADF_UNKNOWN | FADF_DISPATCH)) != 0) {
        // copyElement writes nothing for a null string, so without this the caller would keep
        // whatever was in its variable.
        std::memset(element, 0, psa->cbElements);
    }
    return copyElement(psa, elementAt(psa, offset), element);
}

// For strings and interfaces `element` is the BSTR or interface pointer itself, and null empties
// the slot; for other types it points to the value and must not be null.
HRESULT SafeArrayPutElement(SAFEARRAY* psa, const LONG* indexes, void* element) {
    if (psa == nullptr) {
        return E_INVALIDARG;
    }
    std::size_t offset = 0;
    if (const HRESULT hr = offsetOf(psa, indexes, offset); FAILED(hr)) {
        return hr;
    }
    void* slot = elementAt(psa, offset);
    if ((psa->fFeatures & FADF_BSTR) != 0) {
        BSTR source = static_cast<BSTR>(element);
        BSTR copy = nullptr;
        if (source != nullptr) {
            // Copies before the old string is freed, so that the slot keeps its content when
            // memory runs out and the slot's own string can be passed in.
            copy = SysAllocStringLen(source, SysStringLen(source));
            if (copy == nullptr) {
                return E_OUTOFMEMORY;
            }
        }
        SysFreeString(*static_cast<BSTR*>(slot));
        *static_cast<BSTR*>(slot) = copy;
        return S_OK;
    }
    if ((psa->fFeatures & (FADF_UNKNOWN | FADF_DISPATCH)) != 0) {
        auto* unknown = static_cast<IUnknown*>(element);
        if (unknown != nullptr) {
            // Taken before the old reference is released: when the same object is put back, its
            // last reference could otherwise go in between.
            unknown->AddRef();
        }
        // The slot gets its new pointer before Release, which may run code that looks at the array
        // again.
        IUnknown* old = *static_cast<IUnknown**>(slot);
        *static_cast<IUnknown**>(slot) = unknown;
        if (old != nullptr) {
            old->Release();
        }
        return S_OK;
    }
    if (element == nullptr) {
        return E_INVALIDARG;
    }
    if ((psa->fFeatures & FADF_VARIANT) != 0) {
        return VariantCopy(static_cast<VARIANT*>(slot), static_cast<const VARIANT*>(element));
    }
    std::memcpy(slot, element, psa->cbElements);
    return S_OK;
}

// Gives the address of the slot itself, with no copy, no added reference and no lock. It is good
// only while the array exists.
HRESULT SafeArrayPtrOfIndex(SAFEARRAY* psa, const LONG* indexes, void** element) {
    if (psa == nullptr || element == nullptr) {
        return E_INVALIDARG;
    }
    std::size_t offset = 0;
    if (const HRESULT hr = offsetOf(psa, indexes, offset); FAILED(hr)) {
        return hr;
    }
    *element = elementAt(psa, offset);
    return S_OK;
}

// Makes a deep copy that the caller destroys separately. A null source succeeds with a null copy,
// and a locked source can be copied.
HRESULT SafeArrayCopy(SAFEARRAY* psa, SAFEARRAY** copy) {
    if (copy == nullptr) {
        return E_INVALIDARG;
    }
    *copy = nullptr;
    if (psa == nullptr) {
        return S_OK;
    }
    if (const HRESULT hr = failure(SafeArrayCall::Copy); FAILED(hr)) {
        return hr;
    }
    const std::size_t count = elementCount(psa);
    SAFEARRAY* result = allocateArray(psa->cDims, count, psa->cbElements);
    if (result == nullptr) {
        return E_OUTOFMEMORY;
    }
    // The descriptor copied next brings the source's data pointer with it, so the new one is kept
    // here and put back; otherwise both arrays would use the same data.
    void* data = result->pvData;
    std::memcpy(blockOf(result), blockOf(psa),
                prefixBytes + offsetof(SAFEARRAY, rgsabound) + psa->cDims * sizeof(SAFEARRAYBOUND));
    result->pvData = data;
    // These flags tell that an array lives on the stack, in static storage or inside a structure,
    // which is not so for the new heap block.
    result->fFeatures &= static_cast<USHORT>(~(FADF_AUTO | FADF_STATIC | FADF_EMBEDDED));
    // The source's locks belong to those who use the source; taken over, they would keep the copy
    // from being destroyed.
    result->cLocks = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const HRESULT hr = copyElement(psa, elementAt(psa, i), elementAt(result, i));
        if (FAILED(hr)) {
            // Only the elements before `i` were copied. The array has not been counted yet, so it
            // is freed directly and not through SafeArrayDestroy, which would lower the count.
            releaseElements(result, i);
            freeArray(result);
            return hr;
        }
    }
    com::detail::countSafeArrays(1);
    *copy = result;
    return S_OK;
}
