// HRESULT codes with their Windows values, and the success tests.
#pragma once

#include <com/Types.h>

// The codes are written as unsigned bit patterns because they exceed the signed range. The cast
// makes those with the top bit set negative: 0x80004005 becomes -2147467259, which is what FAILED
// tests for.
constexpr HRESULT makeHResult(std::uint32_t bits) { return static_cast<HRESULT>(bits); }

constexpr HRESULT S_OK = 0;
// Positive, so SUCCEEDED accepts it; only a comparison with S_OK tells the two apart.
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = makeHResult(0x80004001u);
constexpr HRESULT E_NOINTERFACE = makeHResult(0x80004002u);
constexpr HRESULT E_POINTER = makeHResult(0x80004003u);
constexpr HRESULT E_ABORT = makeHResult(0x80004004u);
constexpr HRESULT E_FAIL = makeHResult(0x80004005u);
constexpr HRESULT E_UNEXPECTED = makeHResult(0x8000FFFFu);
constexpr HRESULT E_ACCESSDENIED = makeHResult(0x80070005u);
constexpr HRESULT E_HANDLE = makeHResult(0x80070006u);
constexpr HRESULT E_OUTOFMEMORY = makeHResult(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = makeHResult(0x80070057u);
constexpr HRESULT CLASS_E_NOAGGREGATION = makeHResult(0x80040110u);
constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = makeHResult(0x80040111u);
constexpr HRESULT REGDB_E_CLASSNOTREG = makeHResult(0x80040154u);
constexpr HRESULT CONNECT_E_NOCONNECTION = makeHResult(0x80040200u);
constexpr HRESULT RPC_E_CHANGED_MODE = makeHResult(0x80010106u);
constexpr HRESULT DISP_E_UNKNOWNINTERFACE = makeHResult(0x80020001u);
constexpr HRESULT DISP_E_MEMBERNOTFOUND = makeHResult(0x80020003u);
constexpr HRESULT DISP_E_PARAMNOTFOUND = makeHResult(0x80020004u);
constexpr HRESULT DISP_E_TYPEMISMATCH = makeHResult(0x80020005u);
constexpr HRESULT DISP_E_UNKNOWNNAME = makeHResult(0x80020006u);
constexpr HRESULT DISP_E_NONAMEDARGS = makeHResult(0x80020007u);
constexpr HRESULT DISP_E_BADVARTYPE = makeHResult(0x80020008u);
constexpr HRESULT DISP_E_EXCEPTION = makeHResult(0x80020009u);
constexpr HRESULT DISP_E_OVERFLOW = makeHResult(0x8002000Au);
constexpr HRESULT DISP_E_BADINDEX = makeHResult(0x8002000Bu);
constexpr HRESULT DISP_E_ARRAYISLOCKED = makeHResult(0x8002000Du);
constexpr HRESULT DISP_E_BADPARAMCOUNT = makeHResult(0x8002000Eu);
constexpr HRESULT TYPE_E_LIBNOTREGISTERED = makeHResult(0x8002801Du);
constexpr HRESULT STG_E_INVALIDFUNCTION = makeHResult(0x80030001u);

constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
constexpr bool FAILED(HRESULT hr) { return hr < 0; }

// Keeps the low 16 bits of the error and puts them under the Win32 failure prefix: 5 becomes
// 0x80070005, which is E_ACCESSDENIED, and 1223 becomes 0x800704C7. Zero has to be singled out, or
// "no error" would turn into the failure 0x80070000.
constexpr HRESULT HRESULT_FROM_WIN32(std::uint32_t error) {
    return error == 0 ? S_OK : makeHResult(0x80070000u | (error & 0xFFFFu));
}

// These are plain Win32 error numbers, not HRESULTs. Being positive, they would pass SUCCEEDED if
// returned as they are, so they go through HRESULT_FROM_WIN32 first.
constexpr std::uint32_t ERROR_CANCELLED = 1223;
constexpr std::uint32_t ERROR_INVALID_STATE = 5023;
