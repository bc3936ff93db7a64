// How a host callback of a page answers when its body fails: the host learns only E_FAIL.
#pragma once

#include <com/HResult.h>

#include <exception>

namespace Ui::Details {

// The text that names a failed callback; the system keeps no log, so it goes nowhere.
void dropFailureText(const char* callback, const std::exception& failure) noexcept;

// The body's answer, or E_FAIL when it throws anything at all.
template <class Body> HRESULT answerHost(const char* callback, Body&& body) noexcept {
    try {
        return body();
    } catch (const std::exception& failure) {
        dropFailureText(callback, failure);
        return E_FAIL;
    } catch (...) {
        return E_FAIL;
    }
}

} // namespace Ui::Details
