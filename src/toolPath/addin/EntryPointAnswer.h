// How the add-in's entry points (connect, disconnect, the document and application events,
// the export commands) answer the host when their work fails: the host gets the answer the
// entry point names for failure and nothing else. The class library's failures and the tree
// control's _com_error are no std::exception, so everything is caught; the system keeps no log.
#pragma once

#include <com/HResult.h>

// The body's answer, or `onFailure` when it throws anything at all.
template <class Body> HRESULT answerHostOr(HRESULT onFailure, Body&& body) noexcept {
    try {
        return body();
    } catch (...) {
        return onFailure;
    }
}
