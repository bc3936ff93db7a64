/*
 * Copies lists between C++ memory and SAFEARRAYs held in VARIANTs. The readers share accessArray,
 * which checks type and shape before it locks the data. The number writers share putArray, which
 * copies raw memory, while objects are stored one by one because each needs its own reference. A
 * writer puts the array into the VARIANT only once it is complete.
 */
#include "objects/VariantArrays.h"

#include "core/Outputs.h"

#include <algorithm>
#include <cstring>

namespace swhost {

namespace {

// Hands the elements to read(data, count) while the array is accessed.
template <class T, class Read>
HRESULT accessArray(const VARIANT& from, VARTYPE elementType, Read read) {
    // The type must match exactly, so an array passed by reference (VT_BYREF) or an array of
    // VARIANTs is turned away. One dimension makes rgsabound[0] the whole element count, and the
    // element size must fit before the data is cast to T.
    if (from.vt != (VT_ARRAY | elementType) || from.parray == nullptr ||
        SafeArrayGetDim(from.parray) != 1 || SafeArrayGetElemsize(from.parray) != sizeof(T)) {
        return E_INVALIDARG;
    }
    // The lower bound plays no part: elements are taken in memory order from the first.
    const ULONG count = from.parray->rgsabound[0].cElements;
    void* data = nullptr;
    HRESULT hr = SafeArrayAccessData(from.parray, &data);
    if (FAILED(hr)) {
        return hr;
    }
    // The result is held until after the unlock, so an array that the callback rejects is unlocked
    // too.
    hr = read(static_cast<const T*>(data), std::size_t{count});
    SafeArrayUnaccessData(from.parray);
    return hr;
}

template <class T>
HRESULT readArray(const VARIANT& from, VARTYPE elementType, std::vector<T>& values) {
    return accessArray<T>(from, elementType, [&values](const T* data, std::size_t count) {
        values.assign(data, data + count);
        return S_OK;
    });
}

template <class T>
HRESULT putArray(const T* values, std::size_t count, VARTYPE elementType, VARIANT* to) {
    return withOutputs(
        [&] {
            SAFEARRAY* array = SafeArrayCreateVector(elementType, 0, static_cast<ULONG>(count));
            if (array == nullptr) {
                return E_OUTOFMEMORY;
            }
            // An empty list still gives a real array with no elements. The copy is skipped, as
            // values may be null then.
            if (count != 0) {
                void* data = nullptr;
                const HRESULT hr = SafeArrayAccessData(array, &data);
                if (FAILED(hr)) {
                    SafeArrayDestroy(array);
                    return hr;
                }
                std::memcpy(data, values, count * sizeof(T));
                SafeArrayUnaccessData(array);
            }
            // From here the VARIANT holds the array and whoever clears the VARIANT frees it.
            to->vt = VT_ARRAY | elementType;
            to->parray = array;
            return S_OK;
        },
        to);
}

} // namespace

HRESULT readDoubles(const VARIANT& from, std::vector<double>& values) {
    return readArray(from, VT_R8, values);
}

HRESULT readDoubles(const VARIANT& from, double* values, std::size_t count) {
    return accessArray<double>(from, VT_R8, [&](const double* data, std::size_t held) {
        // Checked before the copy, so values stays untouched on a mismatch: for a count of 3,
        // arrays of 2 and of 4 are both refused.
        if (held != count) {
            return E_INVALIDARG;
        }
        std::copy(data, data + count, values);
        return S_OK;
    });
}

HRESULT readBytes(const VARIANT& from, std::vector<std::uint8_t>& values) {
    return readArray(from, VT_UI1, values);
}

HRESULT putDoubles(const std::vector<double>& values, VARIANT* to) {
    return putArray(values.data(), values.size(), VT_R8, to);
}

HRESULT putDoubles(const double* values, std::size_t count, VARIANT* to) {
    return putArray(values, count, VT_R8, to);
}

HRESULT putLongs(const std::vector<LONG>& values, VARIANT* to) {
    return putArray(values.data(), values.size(), VT_I4, to);
}

HRESULT putBytes(const std::vector<std::uint8_t>& values, VARIANT* to) {
    return putArray(values.data(), values.size(), VT_UI1, to);
}

HRESULT putObjects(const std::vector<IDispatch*>& objects, VARIANT* to) {
    return withOutputs(
        [&] {
            SAFEARRAY* array =
                SafeArrayCreateVector(VT_DISPATCH, 0, static_cast<ULONG>(objects.size()));
            if (array == nullptr) {
                return E_OUTOFMEMORY;
            }
            for (LONG i = 0; i < static_cast<LONG>(objects.size()); ++i) {
                const HRESULT hr =
                    SafeArrayPutElement(array, &i, objects[static_cast<std::size_t>(i)]);
                // SafeArrayPutElement has added a reference for each object stored so far;
                // destroying the array gives those back and leaves the caller's own alone.
                if (FAILED(hr)) {
                    SafeArrayDestroy(array);
                    return hr;
                }
            }
            to->vt = VT_ARRAY | VT_DISPATCH;
            to->parray = array;
            return S_OK;
        },
        to);
}

// The release must follow putObjects: done earlier, it could destroy an object whose last
// reference is the caller's. No element may be null, since Release is called on each without a
// test.
HRESULT putOwnedObjects(const std::vector<IDispatch*>& objects, VARIANT* to) {
    const HRESULT hr = putObjects(objects, to);
    for (IDispatch* object : objects) {
        object->Release();
    }
    return hr;
}

} // namespace swhost
