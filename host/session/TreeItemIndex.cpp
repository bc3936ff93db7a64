/*
 * Mirrors the model's tree in two hashes: items by internal id, with parent, text and children,
 * and ids by the text shown. Model signals update the mirror while it is in step; when a change
 * does not fit, it is only marked stale, and the next expandAll or showing rebuilds it. Lookups
 * turn an id back into a model index through its place among its siblings and check the result
 * against the model before giving it out.
 */
#include "session/TreeItemIndex.h"

#include <QAbstractItemModel>
#include <QTreeView>

#include <algorithm>

namespace swhost::session {

namespace {

// Found by its name, since the class has no meta-object of its own to be cast by.
const QString objectNameOfIndex = QStringLiteral("swhost::session::TreeItemIndex");

} // namespace

// The new index is not leaked: its constructor makes it a child of the view, which deletes it.
TreeItemIndex& TreeItemIndex::of(QTreeView& view) {
    if (QObject* index = view.findChild<QObject*>(objectNameOfIndex, Qt::FindDirectChildrenOnly)) {
        return *static_cast<TreeItemIndex*>(index);
    }
    return *new TreeItemIndex(view);
}

// Connects to the model the view has now, so the view must already have one. Nothing is read yet:
// the index starts stale and is filled on first use.
TreeItemIndex::TreeItemIndex(QTreeView& view) : QObject(&view), view_(view) {
    setObjectName(objectNameOfIndex);
    const QAbstractItemModel* model = view.model();
    const auto markStale = [this] { stale_ = true; };
    connect(model, &QAbstractItemModel::modelReset, this, markStale);
    connect(model, &QAbstractItemModel::rowsMoved, this, markStale);
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent, int first, int last) {
                // A stale mirror is rebuilt whole from the model anyway, so changes are not
                // applied to it. The same goes for removals and renames.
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
                // Only the text in column 0 counts, whichever columns changed. The loop ends as
                // soon as a rename finds an item the mirror does not know.
                for (int row = topLeft.row(); row <= bottomRight.row() && !stale_; ++row) {
                    rename(topLeft.siblingAtRow(row).siblingAtColumn(0));
                }
            });
}

void TreeItemIndex::expandAll() {
    // When the mirror is in step there is nothing to do, since add expanded the items as it took
    // them in.
    if (stale_) {
        rebuild();
    }
}

// A layout change keeps the items and their texts; should an item have changed unannounced,
// the index is made again.
QVector<QModelIndex> TreeItemIndex::showing(const QString& text) {
    // The first round may find the mirror out of step and mark it stale; the second then works
    // from a fresh one. If that does not fit either, the result is empty rather than wrong.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (stale_) {
            rebuild();
        }
        QVector<QModelIndex> found;
        for (const quintptr id : byText_.value(text)) {
            const QModelIndex index = indexOf(id);
            // The row comes from the mirror, so the model may hold another item there; both the id
            // and the text have to agree.
            if (!index.isValid() || index.internalId() != id ||
                index.data(Qt::DisplayRole).toString() != text) {
                stale_ = true;
                break;
            }
            found.append(index);
        }
        if (!stale_) {
            return found;
        }
    }
    return {};
}

void TreeItemIndex::rebuild() {
    items_.clear();
    byText_.clear();
    // The root has to be there before add, which looks up the parent's entry. Id 0 is taken by it,
    // so no item of the model may have that id.
    items_.insert(0, Item{});
    // Cleared before add rather than after, so that a mismatch add finds is not wiped out. An
    // empty model gives the range 0 to -1, for which add does nothing.
    stale_ = false;
    add(QModelIndex(), 0, view_.model()->rowCount() - 1);
}

void TreeItemIndex::add(const QModelIndex& parent, int first, int last) {
    const QAbstractItemModel& model = *view_.model();
    const quintptr parentId = idOf(parent);
    const auto found = items_.find(parentId);
    // An unknown parent, or a first row past the children known so far, such as row 5 after only
    // 3, shows that a change was missed.
    if (found == items_.end() || first < 0 ||
        static_cast<std::size_t>(first) > found->children.size()) {
        stale_ = true;
        return;
    }
    std::vector<quintptr> added;
    for (int row = first; row <= last; ++row) {
        added.push_back(model.index(row, 0, parent).internalId());
    }
    auto& siblings = found->children;
    // The parent's list is completed before new entries go into items_: an insertion may move the
    // hash's contents, after which found and siblings must not be used.
    siblings.insert(siblings.begin() + first, added.begin(), added.end());
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        const QString text = index.data(Qt::DisplayRole).toString();
        // Entered with no children; the call of add below finds this entry and fills its list.
        items_.insert(index.internalId(), Item{parentId, text, {}});
        byText_[text].append(index.internalId());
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
    const auto found = items_.find(idOf(parent));
    if (found == items_.end() || first < 0 ||
        static_cast<std::size_t>(last) >= found->children.size()) {
        stale_ = true;
        return;
    }
    auto& siblings = found->children;
    // Copied before the erase, as the ids are still needed to forget the items. With rows 1 to 2
    // of a, b, c, d this takes b and c and leaves a, d.
    const std::vector<quintptr> removed(siblings.begin() + first, siblings.begin() + last + 1);
    siblings.erase(siblings.begin() + first, siblings.begin() + last + 1);
    for (const quintptr id : removed) {
        forget(id);
    }
}

// Drops an item and everything below it. The list of its parent is not touched: remove has already
// cut the topmost ids out, and deeper lists go with their owners.
void TreeItemIndex::forget(quintptr id) {
    const auto found = items_.find(id);
    if (found == items_.end()) {
        return;
    }
    // A copy, since the erase destroys the entry whose text and children are still needed.
    const Item item = found.value();
    items_.erase(found);
    unlist(item.text, id);
    for (const quintptr child : item.children) {
        forget(child);
    }
}

void TreeItemIndex::rename(const QModelIndex& index) {
    const auto found = items_.find(index.internalId());
    if (!index.isValid() || found == items_.end()) {
        stale_ = true;
        return;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    // dataChanged also comes for other roles, such as a new icon; the text lists then stay as they
    // are.
    if (text == found->text) {
        return;
    }
    // Uses the old text to find the list, so it has to run before found->text is overwritten.
    unlist(found->text, index.internalId());
    byText_[text].append(index.internalId());
    found->text = text;
}

void TreeItemIndex::unlist(const QString& text, quintptr id) {
    const auto named = byText_.find(text);
    if (named == byText_.end()) {
        return;
    }
    named->removeOne(id);
    if (named->isEmpty()) {
        // Empty lists are dropped, or every text ever shown would keep a key.
        byText_.erase(named);
    }
}

QModelIndex TreeItemIndex::indexOf(quintptr id) const {
    const auto found = items_.find(id);
    if (id == 0 || found == items_.end()) {
        return QModelIndex();
    }
    // Works from the root down: the parent's index is made first, then the item's row is its place
    // in the parent's list. The third child gets row 2.
    const QModelIndex parent = indexOf(found->parent);
    if (found->parent != 0 && !parent.isValid()) {
        return QModelIndex();
    }
    const auto siblings = items_.find(found->parent);
    const auto& rows = siblings->children;
    const auto at = std::find(rows.begin(), rows.end(), id);
    if (at == rows.end()) {
        return QModelIndex();
    }
    return view_.model()->index(static_cast<int>(at - rows.begin()), 0, parent);
}

} // namespace swhost::session
