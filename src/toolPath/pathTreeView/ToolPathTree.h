// The ActiveX control that shows a document's toolpath and its segments with a validity icon
// each, offers the context menus "Add Toolpath", "Add 2D Segment", "Edit" and "Remove", and
// reports the user's choice to the add-in through IToolPathCB. The add-in drives it by the
// dispatch ids of its public slots, 54 to 69 in declaration order, so their order and
// signatures are fixed. References taken on the callback and on toolpaths are never released:
// the add-in owns those objects.
#pragma once

#include "pathTreeView/TreeModel.h"
#include "utils/IToolPathCB.h"

#include <activeqt/QAxBindable.h>

#include <QMenu>
#include <QTreeView>
#include <QWidget>

class ToolPathTree : public QWidget, public QAxBindable {
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{417A4149-8965-460F-B72D-C0A654559B5A}")
    Q_CLASSINFO("InterfaceID", "{E1FFE80A-C85F-4258-A6C6-7CEA50CD2496}")
    Q_CLASSINFO("EventsID", "{AE980C71-396D-4215-8858-F02A34B929C4}")

public:
    explicit ToolPathTree(QWidget* parent = nullptr);
    ~ToolPathTree() override;

public slots:
    // The view fills the control but for a margin of 5 on every side.
    void resizeEvent(QResizeEvent* event) override;
    // `pos` in the coordinates of the view's viewport. Nothing while disabled.
    void showContextMenu(const QPoint& pos);
    void addToolPath();
    void addSegment();
    // The new toolpath item becomes row 0 under the root.
    void addToolPathToTree(const QString& name);
    // Appended as the last child of the current item, which is then expanded.
    void addSegmentToTree(const QString& name);
    // Hands the current item's name to the add-in, which removes what it stands for.
    void removeItem();
    void removeItemFromTree();
    void changeToolPath();
    void changeSegment();
    void changeItemInTree(const QString& name);
    // A null callback keeps the previous one.
    void setCallback(IUnknown* callback);
    void setDisableTree(bool disable);
    // Rebuilds the tree from the toolpath; the add-in announces it with updateView.
    void updateModel(IUnknown* model);
    // The toolpath that answers the validity of the items; null (the toolpath is gone) empties
    // the tree. An object without the toolpath interface changes nothing.
    void resetExternalModel(IUnknown* model);
    void updateView();

private:
    void createToolPathTree();
    void addMenuAction(QMenu& menu, const QString& text, void (ToolPathTree::*slot)());

    TreeModel model;
    QTreeView view;
    QMenu emptyTreeMenu;
    QMenu toolPathMenu;
    QMenu segmentMenu;
    IToolPathCB* callback = nullptr;
    bool disabled = false;
};
