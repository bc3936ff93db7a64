// The COM support library's failure: a failing call made through its helpers throws it by
// value. It does not derive from std::exception, so only catch-all handlers stop it.
#pragma once

#include <com/HResult.h>

#include <string>

namespace comsupport {

// A name with a leading underscore is reserved at global scope, so the type lives here and
// is brought into scope below under the platform's name.
class _com_error {
public:
    explicit _com_error(HRESULT hr) : code(hr) {}

    HRESULT Error() const { return code; }
    // A readable text for the code; valid while the error object lives.
    const OLECHAR* ErrorMessage() const;

private:
    HRESULT code;
    mutable com::WString message;
};

[[noreturn]] void _com_issue_error(HRESULT hr);

} // namespace comsupport

using comsupport::_com_error;
using comsupport::_com_issue_error;
