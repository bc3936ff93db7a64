/*
 * Loads the control's shared library once, looks up its exported entry points by name and lets
 * tests use them as a COM host would. A control comes from the class object through its factory,
 * and its calls go through IDispatch::Invoke with arguments packed as VARIANTs. The widget helpers
 * find the Qt side of a control among the application's top-level widgets. Setup failures throw,
 * while invoke hands the HRESULT back for the test to judge.
 */
#include "ServerModule.h"

#include <com/Bstr.h>

#include <QApplication>

#include <dlfcn.h>

#include <algorithm>
#include <stdexcept>

namespace PathTreeViewTest {

namespace {

// Function is taken from the member that receives the pointer, so the cast is as right as the
// declaration in the header. A missing symbol throws here instead of leaving a null pointer to be
// called later.
template <class Function> Function entryPoint(void* module, const char* name) {
    void* address = dlsym(module, name);
    if (!address) {
        throw std::runtime_error(std::string("missing entry point ") + name);
    }
    return reinterpret_cast<Function>(address);
}

// Kept outside the class instance so that isLoaded can answer without loading anything. It turns
// true only after every entry point was found.
bool moduleLoaded = false;

} // namespace

bool ServerModule::isLoaded() {
    return moduleLoaded;
}

ServerModule& ServerModule::loaded() {
    // The constructor runs on the first call. If it throws, the object does not count as
    // constructed and the next call tries again.
    static ServerModule module;
    return module;
}

ServerModule::ServerModule() {
    // RTLD_NOW makes an unresolved function fail here and not in the middle of a test. RTLD_LOCAL
    // keeps the module's symbols from resolving references in libraries loaded later.
    void* module = dlopen(PATH_TREE_VIEW_MODULE, RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        throw std::runtime_error(dlerror());
    }
    getClassObject = entryPoint<decltype(getClassObject)>(module, "DllGetClassObject");
    canUnloadNow = entryPoint<decltype(canUnloadNow)>(module, "DllCanUnloadNow");
    registerServer = entryPoint<decltype(registerServer)>(module, "DllRegisterServer");
    unregisterServer = entryPoint<decltype(unregisterServer)>(module, "DllUnregisterServer");
    dumpIdl = entryPoint<decltype(dumpIdl)>(module, "DumpIDL");
    moduleLoaded = true;
}

CComPtr<IClassFactory> ServerModule::classFactory() {
    CComPtr<IClassFactory> factory;
    // The entry point writes straight into the smart pointer's raw member, so the reference it
    // hands out is the one the smart pointer releases.
    const HRESULT hr = getClassObject(toolPathTreeClass, com::iidOf<IClassFactory>(),
                                      reinterpret_cast<void**>(&factory.p));
    if (FAILED(hr) || !factory) {
        throw std::runtime_error("no class factory: " + std::to_string(hr));
    }
    return factory;
}

CComPtr<IDispatch> ServerModule::createControl() {
    CComPtr<IDispatch> control;
    const HRESULT hr = classFactory()->CreateInstance(nullptr, toolPathTreeInterface,
                                                      reinterpret_cast<void**>(&control.p));
    if (FAILED(hr) || !control) {
        throw std::runtime_error("no control: " + std::to_string(hr));
    }
    return control;
}

QWidget& newestControlWidget() {
    QWidget* newest = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qstrcmp(widget->metaObject()->className(), "ToolPathTree") == 0) {
            newest = widget;
        }
    }
    if (!newest) {
        throw std::runtime_error("no control widget");
    }
    return *newest;
}

int liveControlCount() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Compared by name through the meta-object, as the widget's class is not declared here. A
        // control placed inside a parent widget would not be counted.
        count += qstrcmp(widget->metaObject()->className(), "ToolPathTree") == 0 ? 1 : 0;
    }
    return count;
}

QTreeView& treeViewOf(QWidget& control) {
    auto* view = control.findChild<QTreeView*>();
    if (!view) {
        throw std::runtime_error("control without a tree view");
    }
    return *view;
}

// The VARIANT owns the new string, and invoke frees it. Passing the length keeps embedded nulls.
VARIANT text(const std::u16string& value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocStringLen(value.data(), static_cast<UINT>(value.size()));
    return v;
}

// No reference is added, so the caller must keep the object alive during the call, and invoke must
// not clear this argument.
VARIANT interfacePointer(IUnknown* value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_UNKNOWN;
    v.punkVal = value;
    return v;
}

// The add-in sends true as 1, not as VARIANT_TRUE.
VARIANT boolean(bool value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BOOL;
    v.boolVal = value ? 1 : 0;
    return v;
}

HRESULT invoke(IDispatch& control, DISPID id, std::vector<VARIANT> arguments, EXCEPINFO* exception,
               UINT* argumentError) {
    // DISPPARAMS holds arguments last to first: {a, b} is sent as b, a. An index returned in
    // argumentError counts in that reversed order too, so 0 means the last argument.
    std::reverse(arguments.begin(), arguments.end());
    DISPPARAMS params{arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
    VARIANT result;
    VariantInit(&result);
    const HRESULT hr = control.Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params,
                                      &result, exception, argumentError);
    for (auto& argument : arguments) {
        // Interface arguments are borrowed, not owned by the call.
        if (argument.vt != VT_UNKNOWN) {
            VariantClear(&argument);
        }
    }
    VariantClear(&result);
    return hr;
}

} // namespace PathTreeViewTest
