// The tree control's module loaded as the add-in's host loads it: by path, through its entry
// points, with controls created by class id and driven by dispatch id.
#pragma once

#include <activeqt/IClassFactory.h>
#include <activeqt/ServerEntryPoints.h>
#include <atl/ComPtr.h>
#include <com/Dispatch.h>
#include <com/Variant.h>

#include <QTreeView>
#include <QWidget>

#include <string>
#include <vector>

namespace PathTreeViewTest {

constexpr CLSID toolPathTreeClass = com::makeGuid("{417A4149-8965-460F-B72D-C0A654559B5A}");
constexpr IID toolPathTreeInterface = com::makeGuid("{E1FFE80A-C85F-4258-A6C6-7CEA50CD2496}");

class ServerModule {
public:
    // Loads the module once per process and keeps it loaded.
    static ServerModule& loaded();
    static bool isLoaded();

    decltype(&DllGetClassObject) getClassObject;
    decltype(&DllCanUnloadNow) canUnloadNow;
    decltype(&DllRegisterServer) registerServer;
    decltype(&DllUnregisterServer) unregisterServer;
    decltype(&DumpIDL) dumpIdl;

    CComPtr<IClassFactory> classFactory();
    // A new control's dispatch interface, as the add-in obtains it.
    CComPtr<IDispatch> createControl();

private:
    ServerModule();
};

// The widget of the control made last (controls have no parent widget) and its view.
QWidget& newestControlWidget();
QTreeView& treeViewOf(QWidget& control);
int liveControlCount();

// One argument of a dispatch call.
VARIANT text(const std::u16string& value);
VARIANT interfacePointer(IUnknown* value);
VARIANT boolean(bool value);

// Calls the member with the arguments in their natural order and clears them afterwards.
HRESULT invoke(IDispatch& control, DISPID id, std::vector<VARIANT> arguments = {},
               EXCEPINFO* exception = nullptr, UINT* argumentError = nullptr);

} // namespace PathTreeViewTest
