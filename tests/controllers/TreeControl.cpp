/*
 * Creates a tree control through the class factory of its module and finds the QTreeView behind
 * it, which the factory's interface pointer does not give. The constructor works in a fixed order:
 * get the factory, note the matching widgets, create the control, then look for the one widget
 * that was added. A step that fails throws std::runtime_error, so a constructed object has both a
 * control and a view. Names and items are then read from the view's model.
 */
#include "TreeControl.h"

#include <activeqt/IClassFactory.h>

#include <QApplication>
#include <QSet>
#include <QWidget>

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace ControllersTest {

namespace {

constexpr CLSID toolPathTreeClass = com::makeGuid("{417A4149-8965-460F-B72D-C0A654559B5A}");
constexpr IID toolPathTreeInterface = com::makeGuid("{E1FFE80A-C85F-4258-A6C6-7CEA50CD2496}");

using GetClassObject = HRESULT (*)(REFCLSID, REFIID, void**);

// The module stays loaded for the rest of the process, as a host keeps its controls' modules.
GetClassObject loadedModule() {
    // The static is set once. If the lambda throws, it stays unset and the next call tries to load
    // again.
    static const GetClassObject entryPoint = [] {
        // RTLD_NOW makes unresolved symbols fail here instead of at a later call; RTLD_LOCAL keeps
        // the module's symbols out of the lookup for others.
        void* module = dlopen(PATH_TREE_VIEW_MODULE, RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            throw std::runtime_error(dlerror());
        }
        void* address = dlsym(module, "DllGetClassObject");
        if (!address) {
            throw std::runtime_error("the control module has no DllGetClassObject");
        }
        return reinterpret_cast<GetClassObject>(address);
    }();
    return entryPoint;
}

QSet<QWidget*> controlWidgets() {
    QSet<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Comparing the class name needs no declaration of the widget's type.
        if (qstrcmp(widget->metaObject()->className(), "ToolPathTree") == 0) {
            found.insert(widget);
        }
    }
    return found;
}

} // namespace

TreeControl::TreeControl() {
    CComPtr<IClassFactory> factory;
    HRESULT hr = loadedModule()(toolPathTreeClass, com::iidOf<IClassFactory>(),
                                reinterpret_cast<void**>(&factory));
    if (FAILED(hr) || !factory) {
        throw std::runtime_error("no class factory: " + std::to_string(hr));
    }
    // Must be taken before CreateInstance. Widgets of other living controls match as well: with
    // two of them there are three afterwards, and the difference leaves the new one.
    const QSet<QWidget*> before = controlWidgets();
    hr =
        factory->CreateInstance(nullptr, toolPathTreeInterface, reinterpret_cast<void**>(&control));
    if (FAILED(hr) || !control) {
        throw std::runtime_error("no control: " + std::to_string(hr));
    }
    const QSet<QWidget*> created = controlWidgets() - before;
    if (created.size() != 1) {
        throw std::runtime_error("the new control's widget is not to be found");
    }
    // The view belongs to the control's widget; the pointer is borrowed and lasts no longer than
    // that.
    view = (*created.begin())->findChild<QTreeView*>();
    if (!view) {
        throw std::runtime_error("control without a tree view");
    }
}

QStringList TreeControl::names(const QModelIndex& parent) const {
    QStringList result;
    for (int row = 0; row < view->model()->rowCount(parent); ++row) {
        result.append(item(row, parent).data().toString());
    }
    return result;
}

QModelIndex TreeControl::item(int row, const QModelIndex& parent) const {
    return view->model()->index(row, 0, parent);
}

} // namespace ControllersTest
