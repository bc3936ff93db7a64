// Checked interface casts: a non-null pointer to the requested interface, holding the one
// reference the request added, or an exception naming both interfaces.
#pragma once

#include "utils/Exceptions.h"

#include <atl/ComPtr.h>
#include <com/Guid.h>

#include <gsl/gsl>

#include <string>
#include <utility>

// Throws Utils::NullPtr when `pointer` is null.
inline void checkNotNullForQuery(const void* pointer) {
    if (pointer == nullptr) {
        throw Utils::NullPtr("Can't query interface of nullptr object");
    }
}

// A null `from` is refused like an object without the interface: Utils::Failed. The
// request's HRESULT is not reported; a success without a pointer is a refusal too.
template <class To, class From> gsl::not_null<CComPtr<To>> queryInterface(From* from) {
    CComPtr<To> result;
    if (from != nullptr) {
        To* requested = nullptr;
        if (SUCCEEDED(
                from->QueryInterface(com::iidOf<To>(), reinterpret_cast<void**>(&requested)))) {
            result.Attach(requested);
        }
    }
    if (!result) {
        throw Utils::Failed(std::string("Given COM object of interface ") +
                            com::interfaceName<From>() + " does not implement interface " +
                            com::interfaceName<To>());
    }
    return gsl::not_null<CComPtr<To>>(std::move(result));
}

// A null `from` throws Utils::NullPtr before any request.
template <class To, class From> gsl::not_null<CComPtr<To>> queryInterface(CComPtr<From> from) {
    checkNotNullForQuery(from.p);
    return queryInterface<To>(from.p);
}

template <class To, class From>
gsl::not_null<CComPtr<To>> queryInterface(gsl::not_null<CComPtr<From>> from) {
    return queryInterface<To>(from.get().p);
}
