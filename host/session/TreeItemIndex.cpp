#include "session/TreeItemIndex.h"

#include <QAbstractItemModel>
#include <QTreeView>

namespace swhost::session {

namespace {

// Found by its name, since the class has no meta-object of its own to be cast by.
const QString objectNameOfIndex = QStringLiteral("swhost::session::TreeItemIndex");

} // namespace

TreeItemIndex& TreeItemIndex::of(QTreeView& view) {
    if (QObject* index = view.findChild<QObject*>(objectNameOfIndex, Qt::FindDirectChildrenOnly)) {
        return *static_cast<TreeItemIndex*>(index);
    }
    return *new TreeItemIndex(view);
}

TreeItemIndex::TreeItemIndex(QTreeView& view) : QObject(&view), view_(view) {
    setObjectName(objectNameOfIndex);
    const QAbstractItemModel* model = view.model();
    const auto markStale = [this] { stale_ = true; };
    connect(model, &QAbstractItemModel::modelReset, this, markStale);
    connect(model, &QAbstractItemModel::rowsMoved, this, markStale);
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent, int first, int last) {
                if (!stale_) {
                    add(parent, first, last);
                }
            });
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex& parent, int first, int last) {
                if (!stale_) {
                    remove(parent, first, last);
                }
            });
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                if (stale_) {
                    return;
                }
                for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
                    rename(topLeft.siblingAtRow(row).siblingAtColumn(0));
                }
            });
}

void TreeItemIndex::expandAll() {
    if (stale_) {
        rebuild();
    }
}

// A layout change keeps the items and their texts; should a text have changed unannounced,
// the index is made again.
QVector<QModelIndex> TreeItemIndex::showing(const QString& text) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (stale_) {
            rebuild();
        }
        QVector<QModelIndex> found;
        for (const QPersistentModelIndex& item : byText_.value(text)) {
            if (!item.isValid() || item.data(Qt::DisplayRole).toString() != text) {
                stale_ = true;
                break;
            }
            found.append(item);
        }
        if (!stale_) {
            return found;
        }
    }
    return {};
}

void TreeItemIndex::rebuild() {
    byText_.clear();
    textOf_.clear();
    stale_ = false;
    add(QModelIndex(), 0, view_.model()->rowCount() - 1);
}

void TreeItemIndex::add(const QModelIndex& parent, int first, int last) {
    const QAbstractItemModel& model = *view_.model();
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        const QString text = index.data(Qt::DisplayRole).toString();
        byText_[text].append(index);
        textOf_.insert(index.internalId(), text);
        const int children = model.rowCount(index);
        if (children > 0) {
            if (!view_.isExpanded(index)) {
                view_.expand(index);
            }
            add(index, 0, children - 1);
        }
    }
    // A parent that gets its first child is expanded too.
    if (parent.isValid() && !view_.isExpanded(parent)) {
        view_.expand(parent);
    }
}

void TreeItemIndex::remove(const QModelIndex& parent, int first, int last) {
    const QAbstractItemModel& model = *view_.model();
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        remove(index, 0, model.rowCount(index) - 1);
        const auto found = textOf_.find(index.internalId());
        if (found == textOf_.end()) {
            continue;
        }
        auto& items = byText_[found.value()];
        items.removeAll(QPersistentModelIndex(index));
        if (items.isEmpty()) {
            byText_.remove(found.value());
        }
        textOf_.erase(found);
    }
}

void TreeItemIndex::rename(const QModelIndex& index) {
    const auto found = textOf_.find(index.internalId());
    if (found == textOf_.end()) {
        stale_ = true;
        return;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text == found.value()) {
        return;
    }
    auto& items = byText_[found.value()];
    items.removeAll(QPersistentModelIndex(index));
    if (items.isEmpty()) {
        byText_.remove(found.value());
    }
    byText_[text].append(index);
    found.value() = text;
}

} // namespace swhost::session
