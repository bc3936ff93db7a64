#include <activeqt/ServerObject.h>

#include <activeqt/ServerLock.h>
#include <activeqt/SlotArgument.h>

#include <com/Bstr.h>
#include <com/Variant.h>

#include <QWidget>

#include <exception>
#include <vector>

namespace qax {

namespace {

BSTR toBstr(const QString& text) {
    return SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.utf16()),
                             static_cast<UINT>(text.size()));
}

void describe(EXCEPINFO* exception, const char* className, const QString& description) {
    if (!exception) {
        return;
    }
    *exception = EXCEPINFO{};
    exception->bstrSource = toBstr(QString::fromLatin1(className));
    exception->bstrDescription = description.isEmpty() ? nullptr : toBstr(description);
    exception->scode = E_FAIL;
}

} // namespace

ServerObject::ServerObject(QObject* control, const IID& interfaceId)
    : control_(control), table_(*control->metaObject()), interfaceId_(interfaceId) {
    lockServer();
}

ServerObject::~ServerObject() {
    delete control_.data();
    unlockServer();
}

HRESULT ServerObject::QueryInterface(REFIID riid, void** object) {
    if (!object) {
        return E_POINTER;
    }
    if (riid == com::iidOf<IUnknown>() || riid == com::iidOf<IDispatch>() || riid == interfaceId_) {
        *object = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    if (riid == com::iidOf<IOleWindow>() && qobject_cast<QWidget*>(control_.data())) {
        *object = static_cast<IOleWindow*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

HRESULT ServerObject::GetWindow(HWND* window) {
    if (!window) {
        return E_POINTER;
    }
    auto* widget = qobject_cast<QWidget*>(control_.data());
    *window = widget ? reinterpret_cast<HWND>(widget->winId()) : nullptr;
    return widget ? S_OK : E_FAIL;
}

HRESULT ServerObject::ContextSensitiveHelp(BOOL) {
    return E_NOTIMPL;
}

HRESULT ServerObject::GetTypeInfoCount(UINT* count) {
    if (!count) {
        return E_POINTER;
    }
    *count = 0;
    return S_OK;
}

HRESULT ServerObject::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info) {
        *info = nullptr;
    }
    return E_NOTIMPL;
}

HRESULT ServerObject::GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    if (riid != IID_NULL) {
        return DISP_E_UNKNOWNINTERFACE;
    }
    if (!names || !ids || count == 0) {
        return E_INVALIDARG;
    }
    // Parameter names have no ids: arguments go by position only.
    for (UINT i = 1; i < count; ++i) {
        ids[i] = DISPID_UNKNOWN;
    }
    const QString name = names[0] ? QString::fromUtf16(names[0]) : QString();
    const DispatchMember* member = table_.byName(name.toLatin1());
    ids[0] = member ? member->id : DISPID_UNKNOWN;
    return member && count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
}

HRESULT ServerObject::Invoke(DISPID id, REFIID riid, LCID, WORD flags, DISPPARAMS* params,
                             VARIANT* result, EXCEPINFO* exception, UINT* argumentError) {
    if (riid != IID_NULL) {
        return DISP_E_UNKNOWNINTERFACE;
    }
    const DispatchMember* member = table_.byId(id);
    if (!member || (flags & DISPATCH_METHOD) == 0) {
        return DISP_E_MEMBERNOTFOUND;
    }
    if (!params || (params->cArgs > 0 && !params->rgvarg)) {
        return E_INVALIDARG;
    }
    if (params->cNamedArgs != 0) {
        return DISP_E_NONAMEDARGS;
    }
    const auto count = static_cast<UINT>(member->parameterTypes.size());
    if (params->cArgs != count) {
        return DISP_E_BADPARAMCOUNT;
    }
    if (!control_) {
        return E_UNEXPECTED;
    }
    std::vector<SlotArgument> arguments(count);
    std::vector<void*> argv(count + 1, nullptr);
    for (UINT k = 0; k < count; ++k) {
        const UINT position = count - 1 - k;
        if (arguments[k].convert(member->parameterTypes[static_cast<int>(k)],
                                 params->rgvarg[position]) != S_OK) {
            if (argumentError) {
                *argumentError = position;
            }
            return DISP_E_TYPEMISMATCH;
        }
        argv[k + 1] = arguments[k].address();
    }
    // A slot may end the control's life, so its name is taken first.
    const char* className = control_->metaObject()->className();
    try {
        QMetaObject::metacall(control_.data(), QMetaObject::InvokeMetaMethod, member->methodIndex,
                              argv.data());
    } catch (const std::exception& failure) {
        describe(exception, className, QString::fromUtf8(failure.what()));
        return DISP_E_EXCEPTION;
    } catch (...) {
        describe(exception, className, QString());
        return DISP_E_EXCEPTION;
    }
    if (result) {
        VariantInit(result);
    }
    return S_OK;
}

} // namespace qax
