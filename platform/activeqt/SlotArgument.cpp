#include <activeqt/SlotArgument.h>

#include <com/Bstr.h>

namespace qax {

namespace {

QString fromBstr(BSTR text) {
    return text ? QString::fromUtf16(text, static_cast<int>(SysStringLen(text))) : QString();
}

} // namespace

HRESULT SlotArgument::convert(const QByteArray& parameterType, const VARIANT& value) {
    if (parameterType == "QString") {
        if (value.vt == VT_BSTR) {
            text_ = fromBstr(value.bstrVal);
        } else if (value.vt == (VT_BYREF | VT_BSTR) && value.byref) {
            text_ = fromBstr(*static_cast<BSTR*>(value.byref));
        } else {
            return DISP_E_TYPEMISMATCH;
        }
        kind_ = Kind::Text;
        return S_OK;
    }
    if (parameterType == "bool") {
        if (value.vt == VT_BOOL) {
            boolean_ = value.boolVal != 0;
        } else if (value.vt == VT_I4) {
            boolean_ = value.lVal != 0;
        } else if (value.vt == VT_I2) {
            boolean_ = value.iVal != 0;
        } else {
            return DISP_E_TYPEMISMATCH;
        }
        kind_ = Kind::Boolean;
        return S_OK;
    }
    if (parameterType == "IUnknown*") {
        if (value.vt == VT_UNKNOWN) {
            interface_ = value.punkVal;
        } else if (value.vt == VT_DISPATCH) {
            interface_ = value.pdispVal;
        } else if (value.vt == VT_EMPTY || value.vt == VT_NULL) {
            interface_ = nullptr;
        } else {
            return DISP_E_TYPEMISMATCH;
        }
        kind_ = Kind::Interface;
        return S_OK;
    }
    return DISP_E_TYPEMISMATCH;
}

void* SlotArgument::address() {
    switch (kind_) {
    case Kind::Text:
        return &text_;
    case Kind::Boolean:
        return &boolean_;
    case Kind::Interface:
        return &interface_;
    case Kind::None:
        break;
    }
    return nullptr;
}

} // namespace qax
