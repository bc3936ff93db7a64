// The add-in's own failure types. All are thrown by value and caught as std::exception; the
// type says what kind of failure it is, the text says what failed.
#pragma once

#include "utils/Failed.h"

#include <com/HResult.h>

#include <stdexcept>
#include <string>

namespace Utils {

// A null pointer where an object is required.
struct NullPtr : public std::runtime_error {
    explicit NullPtr(const std::string& message) : std::runtime_error(message) {}
};

// The caller used an operation wrongly.
struct IncorrectUsage : public std::runtime_error {
    explicit IncorrectUsage(const std::string& message) : std::runtime_error(message) {}
};

// A case the system does not provide.
struct NotImplemented : public std::runtime_error {
    explicit NotImplemented(const std::string& message) : std::runtime_error(message) {}
};

// A COM call returned a failure code (or not S_OK where exact success is required).
// The text is the message + " error code : " + the code in signed decimal.
struct ComStatusError : public std::runtime_error {
    ComStatusError(const std::string& message, HRESULT code);

    HRESULT code() const { return code_; }

private:
    HRESULT code_;
};

} // namespace Utils
