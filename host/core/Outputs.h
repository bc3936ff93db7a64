// The outputs of a host member: a null one is refused before the member's body runs, and every
// other one starts empty, so that no answer leaves the caller's variable as it was.
#pragma once

#include <com/Variant.h>

namespace swhost {

// An output the caller may leave out (null), as for a flag nobody reads.
template <class Out> struct Nullable { Out* out; };
template <class Out> Nullable<Out> nullable(Out* out) {
    return {out};
}

namespace outputs {

template <class Out> bool missing(Out* out) {
    return out == nullptr;
}
template <class Out> bool missing(Nullable<Out>) {
    return false;
}

template <class Out> void empty(Out* out) {
    if (out != nullptr) {
        *out = Out{};
    }
}
inline void empty(VARIANT* out) {
    if (out != nullptr) {
        VariantInit(out);
    }
}
template <class Out> void empty(Nullable<Out> out) {
    empty(out.out);
}

} // namespace outputs

// E_POINTER when an output the caller must give is null, else S_OK; either way every output
// given is empty afterwards.
template <class... Outs> HRESULT emptyOutputs(Outs... outs) {
    (outputs::empty(outs), ...);
    return (outputs::missing(outs) || ...) ? E_POINTER : S_OK;
}

// Runs the body once every output is there and empty.
template <class Body, class... Outs> HRESULT withOutputs(Body&& body, Outs... outs) {
    const HRESULT refused = emptyOutputs(outs...);
    return FAILED(refused) ? refused : body();
}

} // namespace swhost
