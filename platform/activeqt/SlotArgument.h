// One argument of a dispatch call converted to the type a slot parameter names. Texts come
// as BSTR, booleans as VT_BOOL (any non-zero value is true) or a 16- or 32-bit integer, and
// interface pointers as VT_UNKNOWN or VT_DISPATCH (VT_EMPTY and VT_NULL give null; no
// reference is taken, the slot takes its own).
#pragma once

#include <com/Unknown.h>
#include <com/Variant.h>

#include <QByteArray>
#include <QString>

namespace qax {

class SlotArgument {
public:
    // DISP_E_TYPEMISMATCH when the VARIANT does not convert to the named type, or when the
    // type is none of QString, bool and IUnknown*.
    HRESULT convert(const QByteArray& parameterType, const VARIANT& value);
    // The converted value, as the meta-call takes it.
    void* address();

private:
    enum class Kind { None, Text, Boolean, Interface };

    Kind kind_ = Kind::None;
    QString text_;
    bool boolean_ = false;
    IUnknown* interface_ = nullptr;
};

} // namespace qax
