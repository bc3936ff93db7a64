// A tree control made by the control module as the add-in's tree tab gets it: the module
// loaded by path, the control created by class id and reached through its dispatch interface.
// Its items are read back through the control's own view.
#pragma once

#include <atl/ComPtr.h>
#include <com/Dispatch.h>

#include <QModelIndex>
#include <QStringList>
#include <QTreeView>

namespace ControllersTest {

class TreeControl {
public:
    TreeControl();

    IDispatch* dispatch() const { return control; }

    // The names of the items under the parent, in row order.
    QStringList names(const QModelIndex& parent = QModelIndex()) const;
    QModelIndex item(int row, const QModelIndex& parent = QModelIndex()) const;
    // The item the tree's item calls work on.
    void makeCurrent(const QModelIndex& index) { view->setCurrentIndex(index); }
    bool isEnabled() const { return view->isEnabled(); }

private:
    CComPtr<IDispatch> control;
    QTreeView* view = nullptr;
};

} // namespace ControllersTest
