#include <comsupport/DispatchMethod.h>

#include <com/Bstr.h>

#include <vector>

namespace comsupport {

namespace {

VARIANT emptyVariant() {
    VARIANT v;
    VariantInit(&v);
    return v;
}

// The callee hands the texts of its exception information over to the caller.
void freeTexts(EXCEPINFO& exception) {
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
}

} // namespace

DispatchArgument::DispatchArgument(BSTR text) : value(emptyVariant()) {
    value.vt = VT_BSTR;
    value.bstrVal = text;
}

DispatchArgument::DispatchArgument(IUnknown* object) : value(emptyVariant()) {
    value.vt = VT_UNKNOWN;
    value.punkVal = object;
}

DispatchArgument::DispatchArgument(bool flag) : value(emptyVariant()) {
    value.vt = VT_BOOL;
    value.boolVal = flag ? 1 : 0;
}

HRESULT invokeMethod(IDispatch* object, DISPID id,
                     std::initializer_list<DispatchArgument> arguments) {
    if (object == nullptr) {
        _com_issue_error(E_POINTER);
    }
    // DISPPARAMS holds the arguments last first.
    std::vector<VARIANT> reversed;
    reversed.reserve(arguments.size());
    for (auto it = arguments.end(); it != arguments.begin();) {
        reversed.push_back((--it)->variant());
    }
    DISPPARAMS parameters{reversed.empty() ? nullptr : reversed.data(), nullptr,
                          static_cast<UINT>(reversed.size()), 0};
    EXCEPINFO exception{};
    UINT argumentError = 0;
    HRESULT hr = object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters,
                                nullptr, &exception, &argumentError);
    freeTexts(exception);
    // An exception stays a failure even when its information carries a success code.
    if (hr == DISP_E_EXCEPTION && FAILED(exception.scode)) {
        hr = exception.scode;
    }
    if (FAILED(hr)) {
        _com_issue_error(hr);
    }
    return hr;
}

} // namespace comsupport
