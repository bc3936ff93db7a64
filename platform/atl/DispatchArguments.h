// How a dispatch argument becomes a method's parameter, and a method's [out,retval] result
// becomes the call's VARIANT result. Arguments given by reference are read through; numbers
// convert between the integer types within range (DISP_E_OVERFLOW outside it), anything
// else not listed is DISP_E_TYPEMISMATCH.
#pragma once

#include <com/Bstr.h>
#include <com/Variant.h>

#include <cstdint>
#include <limits>

namespace ATL::detail {

// The argument itself when it is passed by reference.
template <class T> const T& argumentValue(const VARIANT& argument, const T& direct) {
    return (argument.vt & VT_BYREF) != 0 ? *static_cast<const T*>(argument.byref) : direct;
}

inline HRESULT readInteger(const VARIANT& argument, long long& out) {
    switch (argument.vt & ~VT_BYREF) {
    case VT_I2:
        out = argumentValue(argument, argument.iVal);
        return S_OK;
    case VT_I4:
        out = argumentValue(argument, argument.lVal);
        return S_OK;
    case VT_INT:
        out = argumentValue(argument, argument.intVal);
        return S_OK;
    case VT_UI1:
        out = argumentValue(argument, argument.bVal);
        return S_OK;
    case VT_UI4:
        out = argumentValue(argument, argument.ulVal);
        return S_OK;
    default:
        return DISP_E_TYPEMISMATCH;
    }
}

template <class Integer> HRESULT readIntegerAs(const VARIANT& argument, Integer& out) {
    long long value = 0;
    const HRESULT hr = readInteger(argument, value);
    if (FAILED(hr)) {
        return hr;
    }
    if (value < static_cast<long long>(std::numeric_limits<Integer>::min()) ||
        value > static_cast<long long>(std::numeric_limits<Integer>::max())) {
        return DISP_E_OVERFLOW;
    }
    out = static_cast<Integer>(value);
    return S_OK;
}

// Where a VARIANT keeps a value of each plain type.
template <class T> struct VariantSlot;

template <> struct VariantSlot<LONG> {
    static constexpr VARTYPE type = VT_I4;
    static LONG& of(VARIANT& v) { return v.lVal; }
};

template <> struct VariantSlot<ULONG> {
    static constexpr VARTYPE type = VT_UI4;
    static ULONG& of(VARIANT& v) { return v.ulVal; }
};

template <> struct VariantSlot<double> {
    static constexpr VARTYPE type = VT_R8;
    static double& of(VARIANT& v) { return v.dblVal; }
};

template <> struct VariantSlot<BSTR> {
    static constexpr VARTYPE type = VT_BSTR;
    static BSTR& of(VARIANT& v) { return v.bstrVal; }
};

template <class T> struct InArgument;

template <class Integer> struct IntegerInArgument {
    using Value = Integer;
    static constexpr VARTYPE type = VariantSlot<Integer>::type;
    static HRESULT read(const VARIANT& argument, Integer& out) {
        return readIntegerAs(argument, out);
    }
};

template <> struct InArgument<LONG> : IntegerInArgument<LONG> {};
template <> struct InArgument<ULONG> : IntegerInArgument<ULONG> {};

template <> struct InArgument<double> {
    using Value = double;
    static constexpr VARTYPE type = VT_R8;
    static HRESULT read(const VARIANT& argument, double& out) {
        if ((argument.vt & ~VT_BYREF) == VT_R8) {
            out = argumentValue(argument, argument.dblVal);
            return S_OK;
        }
        long long value = 0;
        const HRESULT hr = readInteger(argument, value);
        out = static_cast<double>(value);
        return hr;
    }
};

// Borrowed from the caller for the call.
template <> struct InArgument<BSTR> {
    using Value = BSTR;
    static constexpr VARTYPE type = VT_BSTR;
    static HRESULT read(const VARIANT& argument, BSTR& out) {
        if ((argument.vt & ~VT_BYREF) != VT_BSTR) {
            return DISP_E_TYPEMISMATCH;
        }
        out = argumentValue(argument, argument.bstrVal);
        return S_OK;
    }
};

// Borrowed; empty and null arguments are null.
template <> struct InArgument<IDispatch*> {
    using Value = IDispatch*;
    static constexpr VARTYPE type = VT_DISPATCH;
    static HRESULT read(const VARIANT& argument, IDispatch*& out) {
        switch (argument.vt & ~VT_BYREF) {
        case VT_EMPTY:
        case VT_NULL:
            out = nullptr;
            return S_OK;
        case VT_DISPATCH:
            out = argumentValue(argument, argument.pdispVal);
            return S_OK;
        default:
            return DISP_E_TYPEMISMATCH;
        }
    }
};

// As IDispatch*, and VT_UNKNOWN besides.
template <> struct InArgument<IUnknown*> {
    using Value = IUnknown*;
    static constexpr VARTYPE type = VT_UNKNOWN;
    static HRESULT read(const VARIANT& argument, IUnknown*& out) {
        if ((argument.vt & ~VT_BYREF) == VT_UNKNOWN) {
            out = argumentValue(argument, argument.punkVal);
            return S_OK;
        }
        IDispatch* object = nullptr;
        const HRESULT hr = InArgument<IDispatch*>::read(argument, object);
        out = object;
        return hr;
    }
};

template <class T> struct RetvalArgument { static constexpr bool is = false; };

// A result stored in its VARIANT slot; nothing to free when nobody takes it.
template <class T> struct StoredRetval {
    static constexpr bool is = true;
    using Value = T;
    static constexpr VARTYPE type = VariantSlot<T>::type;
    static void store(VARIANT& result, T value) {
        result.vt = type;
        VariantSlot<T>::of(result) = value;
    }
    static void discard(T) {}
};

template <> struct RetvalArgument<LONG*> : StoredRetval<LONG> {};
template <> struct RetvalArgument<ULONG*> : StoredRetval<ULONG> {};
template <> struct RetvalArgument<double*> : StoredRetval<double> {};

// The string goes to the caller with the result, or is freed when nobody takes it.
template <> struct RetvalArgument<BSTR*> : StoredRetval<BSTR> {
    static void discard(BSTR value) { SysFreeString(value); }
};

} // namespace ATL::detail
