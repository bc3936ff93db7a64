/*
 * Joins a tree view to the item model and turns the user's menu choices into calls of the add-in's
 * callback. A choice does not itself edit the tree: a slot such as removeItem only tells the
 * add-in, and the rows change when a slot such as removeItemFromTree or updateModel is called.
 * Menu slots and edits of existing rows go by the view's current index rather than by an index
 * handed in. A failure found inside a handled slot is thrown as Utils::Failed and ends in
 * handleSlot, so the caller gets no sign of it.
 */
#include "pathTreeView/ToolPathTree.h"

#include "pathTreeView/ContextMenuRunner.h"
#include "pathTreeView/SlotHandler.h"
#include "pathTreeView/VariantToStdString.h"
#include "utils/Failed.h"

#include <QAction>
#include <QStringList>

#include <string>

namespace {

// The HRESULT is not looked at: the answer starts as null and COM leaves it null when the
// interface is not supported, so callers test the pointer instead. A pointer that does come back
// carries the reference QueryInterface added.
template <class Interface> Interface* queryFor(IUnknown& object) {
    Interface* answer = nullptr;
    object.QueryInterface(com::iidOf<Interface>(), reinterpret_cast<void**>(&answer));
    return answer;
}

// Throws for an index without an item, where the model's own lookup would answer the root; a slot
// that has just inserted a row must not go on to mark the root by mistake.
ToolPathTreeItem& itemAt(const QModelIndex& index) {
    if (!index.isValid() || !index.internalPointer()) {
        throw Utils::Failed("Failed to get index in the model");
    }
    return *static_cast<ToolPathTreeItem*>(index.internalPointer());
}

// The displayed names from the toolpath item down to the index; empty for no item.
QStringList namesDownTo(const QAbstractItemModel& model, QModelIndex index) {
    QStringList names;
    // The walk goes upwards, so each name is put in front: a segment "S1" under "Path" first gives
    // {"S1"}, then {"Path", "S1"}. The root has no valid index and ends the loop before its header
    // text is added.
    for (; index.isValid(); index = index.parent()) {
        names.prepend(model.data(index.siblingAtColumn(0), Qt::DisplayRole).toString());
    }
    return names;
}

// The item reached by those names, each among the children of the one before; invalid when
// one of them is no longer there.
QModelIndex itemByNames(const QAbstractItemModel& model, const QStringList& names) {
    // An invalid index stands for the root, so the first name is looked for among the top-level
    // items, and an empty list answers an invalid index.
    QModelIndex found;
    for (const QString& name : names) {
        QModelIndex next;
        // The loop stops at the first match, so of several siblings with the same name the topmost
        // is taken.
        for (int row = 0; row < model.rowCount(found) && !next.isValid(); ++row) {
            const QModelIndex candidate = model.index(row, 0, found);
            if (model.data(candidate, Qt::DisplayRole).toString() == name) {
                next = candidate;
            }
        }
        // A missing name ends the whole search instead of settling for the parent: {"Path", "S2"}
        // without an "S2" gives an invalid index, not that of "Path".
        if (!next.isValid()) {
            return {};
        }
        found = next;
    }
    return found;
}

} // namespace

ToolPathTree::ToolPathTree(QWidget* parent) : QWidget(parent), view(this) {
    handleSlot("ToolPathTree", [this] { createToolPathTree(); });
}

// The view is both a member and a child widget. Members are destroyed before the QWidget base, and
// the view then leaves its parent's child list, so the base does not delete it a second time.
ToolPathTree::~ToolPathTree() = default;

void ToolPathTree::createToolPathTree() {
    handleSlot("createToolPathTree", [this] {
        view.setModel(&model);
        // Every row shows one icon and one line of text. Said so, the view takes every row's
        // height from the first instead of asking each row above the one it places.
        view.setUniformRowHeights(true);
        view.setWindowTitle(tr("Tree Model"));
        view.show();
        // Under this policy the view sends customContextMenuRequested instead of handling the
        // event itself; the connection below depends on it.
        view.setContextMenuPolicy(Qt::CustomContextMenu);
        connect(&view, &QWidget::customContextMenuRequested, this, &ToolPathTree::showContextMenu);
        // The menus are filled once and later only chosen between. Both "Remove" actions share one
        // slot, which needs no kind because it reads the name of the current item.
        addMenuAction(emptyTreeMenu, tr("Add Toolpath"), &ToolPathTree::addToolPath);
        addMenuAction(toolPathMenu, tr("Add 2D Segment"), &ToolPathTree::addSegment);
        addMenuAction(toolPathMenu, tr("Edit"), &ToolPathTree::changeToolPath);
        addMenuAction(toolPathMenu, tr("Remove"), &ToolPathTree::removeItem);
        addMenuAction(segmentMenu, tr("Edit"), &ToolPathTree::changeSegment);
        addMenuAction(segmentMenu, tr("Remove"), &ToolPathTree::removeItem);
    });
}

void ToolPathTree::addMenuAction(QMenu& menu, const QString& text, void (ToolPathTree::*slot)()) {
    QAction* action = menu.addAction(text);
    action->setShortcut(QKeySequence());
    // The two slots without a handler of their own would let the add-in's exception run
    // through the menu's event handling, which does not support exceptions.
    if (slot == &ToolPathTree::addToolPath || slot == &ToolPathTree::changeToolPath) {
        connect(action, &QAction::triggered, this,
                [this, slot] { handleSlot("menu action", [this, slot] { (this->*slot)(); }); });
    } else {
        connect(action, &QAction::triggered, this, slot);
    }
}

void ToolPathTree::resizeEvent(QResizeEvent*) {
    handleSlot("resizeEvent", [this] {
        constexpr int margin = 5;
        // A control of 200 by 100 gives the view 190 by 90 at (5, 5), as the margin is taken off
        // on both sides.
        view.setGeometry(margin, margin, width() - 2 * margin, height() - 2 * margin);
    });
}

void ToolPathTree::showContextMenu(const QPoint& pos) {
    handleSlot("showContextMenu", [this, pos] {
        if (disabled) {
            return;
        }
        const QPoint global = view.viewport()->mapToGlobal(pos);
        // Asked before the position is looked up, because an empty tree has no item to hit and its
        // menu opens wherever the click falls.
        if (model.isEmpty()) {
            runContextMenu(emptyTreeMenu, global);
            return;
        }
        // The item under the position only chooses the menu. The slot of the chosen action goes by
        // the view's current index.
        const QModelIndex index = view.indexAt(pos);
        if (!index.isValid() || !index.internalPointer()) {
            return;
        }
        switch (static_cast<ToolPathTreeItem*>(index.internalPointer())->type()) {
        case ToolPathTreeItem::toolPathType:
            runContextMenu(toolPathMenu, global);
            break;
        case ToolPathTreeItem::segmentType:
            runContextMenu(segmentMenu, global);
            break;
        default:
            // A row that was inserted but never given a type has the other type and ends here; the
            // handler swallows the exception and no menu opens.
            throw Utils::Failed("Unsupported Object Type");
        }
    });
}

void ToolPathTree::addToolPath() {
    // There is no handler here, so a direct caller of this slot receives what the callback throws;
    // the menu's connection adds its own.
    if (callback) {
        callback->addToolPath();
    }
}

void ToolPathTree::addSegment() {
    handleSlot("addSegment", [this] {
        if (callback) {
            callback->addSegment();
        }
    });
}

void ToolPathTree::addToolPathToTree(const QString& name) {
    handleSlot("addToolPathToTree", [this, &name] {
        // The new row comes without a name and with the other type, so both are filled in below.
        // Setting the type is not announced to the view, which is enough because no role the model
        // answers depends on it.
        if (!model.insertRow(0, QModelIndex())) {
            throw Utils::Failed("Error inserting new row into model");
        }
        const QModelIndex index = model.index(0, 0, QModelIndex());
        ToolPathTreeItem& item = itemAt(index);
        if (!model.setData(index, name, Qt::EditRole)) {
            throw Utils::Failed("Failed to set data in the model");
        }
        item.setType(ToolPathTreeItem::toolPathType);
    });
}

void ToolPathTree::addSegmentToTree(const QString& name) {
    handleSlot("addSegmentToTree", [this, &name] {
        const QModelIndex current = view.currentIndex();
        // Read before the insertion, the count is the row just past the last child: with two
        // segments in rows 0 and 1 the new one goes to row 2.
        const int row = model.rowCount(current);
        if (!model.insertRow(row, current)) {
            throw Utils::Failed("Error inserting new row into model");
        }
        const QModelIndex index = model.index(row, 0, current);
        ToolPathTreeItem& item = itemAt(index);
        if (!model.setData(index, name, Qt::EditRole)) {
            throw Utils::Failed("Failed to set data in the model");
        }
        view.expand(current);
        item.setType(ToolPathTreeItem::segmentType);
    });
}

void ToolPathTree::removeItem() {
    handleSlot("removeItem", [this] {
        const QModelIndex current = view.currentIndex();
        if (!callback || !current.isValid()) {
            return;
        }
        // The add-in changes the tree during the call, so only the copied name is used.
        const std::string name =
            variantToStdString(model.data(current.siblingAtColumn(0), Qt::DisplayRole));
        // The row stays in the tree until removeItemFromTree is called. The characters belong to
        // the local string, so the pointer is good only for the duration of the call.
        callback->removeItem(name.c_str());
    });
}

void ToolPathTree::removeItemFromTree() {
    handleSlot("removeItemFromTree", [this] {
        const QModelIndex current = view.currentIndex();
        // Without a current item the row is -1, which the model refuses, so nothing is removed and
        // the failure ends in the handler.
        if (!model.removeRow(current.row(), current.parent())) {
            throw Utils::Failed("Failed to set data in the model");
        }
    });
}

void ToolPathTree::changeToolPath() {
    if (callback) {
        callback->changeToolPath();
    }
}

void ToolPathTree::changeSegment() {
    handleSlot("changeSegment", [this] {
        const QModelIndex current = view.currentIndex();
        if (!callback || !current.isValid()) {
            return;
        }
        // Copied for the same reason as in removeItem: changeItemInTree may rename the item while
        // the callback is still running.
        const std::string name =
            variantToStdString(model.data(current.siblingAtColumn(0), Qt::DisplayRole));
        callback->changeSegment(name.c_str());
    });
}

void ToolPathTree::changeItemInTree(const QString& name) {
    handleSlot("changeItemInTree", [this, &name] {
        if (!model.setData(view.currentIndex().siblingAtColumn(0), name, Qt::EditRole)) {
            throw Utils::Failed("Failed to set data in the model");
        }
    });
}

void ToolPathTree::setCallback(IUnknown* newCallback) {
    handleSlot("setCallback", [this, newCallback] {
        if (!newCallback) {
            return;
        }
        // An object without the callback interface leaves the pointer null, and the slots that
        // report to the add-in then do nothing.
        callback = queryFor<IToolPathCB>(*newCallback);
        if (callback) {
            callback->AddRef();
        }
    });
}

void ToolPathTree::setDisableTree(bool disable) {
    // Disabling the view stops its own input, while the flag also stops showContextMenu when that
    // slot is called directly.
    disabled = disable;
    view.setDisabled(disable);
}

void ToolPathTree::updateModel(IUnknown* newModel) {
    handleSlot("updateModel", [this, newModel] {
        if (!newModel) {
            return;
        }
        IToolPathModelAdapter* toolPath = queryFor<IToolPathModelAdapter>(*newModel);
        if (!toolPath) {
            return;
        }
        // The new items are built apart from the model. Should the toolpath throw while its names
        // are read, the tree on display is still the old one.
        auto item = createTreeItem(QString::fromUtf8(toolPath->getName()),
                                   ToolPathTreeItem::toolPathType, nullptr);
        const std::uint64_t count = toolPath->getSegmentCount();
        for (std::uint64_t i = 0; i < count; ++i) {
            createTreeItem(QString::fromUtf8(toolPath->getSegmentName(i)),
                           ToolPathTreeItem::segmentType, item.get());
        }
        // A page open across a reload changes the item it was opened on, so the current item
        // stays where an item of the same names is still there.
        const QStringList current = namesDownTo(model, view.currentIndex());
        // Only the names come from this toolpath. Validity is still asked of the one last given to
        // resetExternalModel.
        model.setToolPath(item);
        if (!current.isEmpty()) {
            view.setCurrentIndex(itemByNames(model, current));
        }
    });
}

void ToolPathTree::resetExternalModel(IUnknown* newModel) {
    handleSlot("resetExternalModel", [this, newModel] {
        // None comes when the add-in has deleted the toolpath, which a repaint of its items
        // would ask again.
        if (!newModel) {
            model.clearToolPath();
            return;
        }
        if (IToolPathModelAdapter* toolPath = queryFor<IToolPathModelAdapter>(*newModel)) {
            // The model drops its kept answers here but announces nothing; updateView is what
            // makes the view read the icons again.
            model.setExternalModel(toolPath);
        }
    });
}

void ToolPathTree::updateView() {
    // The model's own connection to this signal is older than the view's, so the kept answers are
    // gone before the view lays out again.
    handleSlot("updateView", [this] { emit model.layoutChanged(); });
}
