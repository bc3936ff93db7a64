#pragma once

#include <mfc/Exceptions.h>

// ATL's failure path in a class-library build: out of memory becomes the memory exception,
// every other code the OLE exception carrying it.
[[noreturn]] inline void AtlThrow(HRESULT hr) {
    if (hr == E_OUTOFMEMORY) {
        AfxThrowMemoryException();
    }
    AfxThrowOleException(hr);
}

#define ATLENSURE_THROW(expr, hr)                                                                  \
    do {                                                                                           \
        if (!(expr)) {                                                                             \
            AtlThrow(hr);                                                                          \
        }                                                                                          \
    } while (false)
#define ATLENSURE(expr) ATLENSURE_THROW(expr, E_FAIL)
#define ATLENSURE_SUCCEEDED(hr)                                                                    \
    do {                                                                                           \
        const HRESULT atlEnsureResult = (hr);                                                      \
        if (FAILED(atlEnsureResult)) {                                                             \
            AtlThrow(atlEnsureResult);                                                             \
        }                                                                                          \
    } while (false)
