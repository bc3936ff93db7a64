// Method calls by dispatch id, in the role of the COM support library's call helper: the
// arguments are typed values instead of a format string and a variable argument list.
#pragma once

#include <comsupport/ComError.h>

#include <com/Dispatch.h>
#include <com/Variant.h>

#include <initializer_list>

namespace comsupport {

// One argument of a call. It borrows what it carries: the BSTR stays the caller's to free,
// and the interface gets no reference of its own.
class DispatchArgument {
public:
    DispatchArgument(BSTR text);
    // Null is passed as a null interface.
    DispatchArgument(IUnknown* object);
    // VT_BOOL with 1 for true and 0 for false, as a C++ boolean widens.
    DispatchArgument(bool flag);

    const VARIANT& variant() const { return value; }

private:
    VARIANT value;
};

// Calls the method `id` of `object` with the arguments in their natural order, without named
// arguments and without reading a result. A failure code throws _com_error: for
// DISP_E_EXCEPTION the failure code the callee put into the exception information, if any.
// A success code is returned, S_FALSE included. A null object throws E_POINTER.
HRESULT invokeMethod(IDispatch* object, DISPID id,
                     std::initializer_list<DispatchArgument> arguments = {});

} // namespace comsupport
