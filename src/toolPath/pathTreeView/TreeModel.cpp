/*
 * Presents the items to Qt's views and asks the toolpath for an item's validity when its icon is
 * wanted. An index carries a bare pointer to its item, and the root is never given an index: an
 * invalid one stands for it. Edits are announced with Qt's signals, and the model listens to those
 * same signals to drop kept answers. It does so either for one item and those above it, or for the
 * whole tree at once by moving to the next generation.
 */
#include "pathTreeView/TreeModel.h"

#include <QIcon>

TreeModel::TreeModel(QObject* parent) : QAbstractItemModel(parent), rootItem(createRootItem()) {
    // Connected before any view, so that a view reading the items again gets new answers.
    connect(this, &QAbstractItemModel::layoutChanged, this, &TreeModel::forgetEveryStatus);
    connect(this, &QAbstractItemModel::modelReset, this, &TreeModel::forgetEveryStatus);
    // The name in column 0 may now come from another column.
    connect(this, &QAbstractItemModel::columnsInserted, this, &TreeModel::forgetEveryStatus);
    connect(this, &QAbstractItemModel::columnsRemoved, this, &TreeModel::forgetEveryStatus);
    // Only the parent and the items above it can have a new answer: the inserted rows have none
    // yet, and the siblings keep theirs.
    connect(this, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent) { forgetStatusUpFrom(itemOf(parent)); });
    connect(this, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex& parent) { forgetStatusUpFrom(itemOf(parent)); });
    connect(this, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                const QModelIndex parent = topLeft.parent();
                for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
                    // Column 0 serves whichever columns changed, since all the columns of a row
                    // share one item. A change of segment 2 forgets that segment, then the
                    // toolpath item and the root, while the other segments keep their answers.
                    const QModelIndex changed = index(row, 0, parent);
                    if (changed.isValid()) {
                        itemOf(changed)->forgetStatus();
                    }
                }
                forgetStatusUpFrom(itemOf(parent));
            });
}

TreeModel::~TreeModel() = default;

std::unique_ptr<ToolPathTreeItem> TreeModel::createRootItem() {
    return std::make_unique<ToolPathTreeItem>(QVector<QVariant>{QStringLiteral("Nodes")}, nullptr);
}

gsl::not_null<ToolPathTreeItem*> TreeModel::itemOf(const QModelIndex& index) const {
    if (index.isValid() && index.internalPointer()) {
        return static_cast<ToolPathTreeItem*>(index.internalPointer());
    }
    return rootItem.get();
}

// As hasIndex would check it, without asking rowCount and columnCount through the model: the
// view asks for the index of every row it lays out.
QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const {
    // Only column 0 has children. An invalid parent has column -1 and so passes as the root.
    if (column < 0 || parent.column() > 0) {
        return QModelIndex();
    }
    const gsl::not_null<ToolPathTreeItem*> item = itemOf(parent);
    // The row needs no check here, because child answers null for one out of range.
    ToolPathTreeItem* child = column < item->columnCount() ? item->child(row) : nullptr;
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex TreeModel::parent(const QModelIndex& index) const {
    if (!index.isValid() || !index.internalPointer()) {
        return QModelIndex();
    }
    ToolPathTreeItem* parentItem = itemOf(index)->parent();
    // Top-level items report an invalid parent, which is how Qt's views recognise them; the root
    // itself must not leak out as an index.
    if (!parentItem || parentItem == rootItem.get()) {
        return QModelIndex();
    }
    // Children hang below column 0 of their parent, matching the test in index, so the parent's
    // index is always made for that column.
    return createIndex(parentItem->childNumber(), 0, parentItem);
}

int TreeModel::rowCount(const QModelIndex& parent) const {
    return parent.column() > 0 ? 0 : itemOf(parent)->childCount();
}

int TreeModel::columnCount(const QModelIndex& parent) const {
    return itemOf(parent)->columnCount();
}

bool TreeModel::hasChildren(const QModelIndex& parent) const {
    if (parent.column() > 0) {
        return false;
    }
    const gsl::not_null<ToolPathTreeItem*> item = itemOf(parent);
    return item->childCount() > 0 && item->columnCount() > 0;
}

namespace {

// Loaded once for every tree: the style caches each drawn pixmap under the key of the pixmap
// it came from, so an icon loaded anew at every paint would leave a cache entry each time.
const QIcon& invalidIcon() {
    static const QIcon icon(QStringLiteral(":/icons/Invalid.png"));
    return icon;
}

const QIcon& toolPathIcon() {
    static const QIcon icon(QStringLiteral(":/icons/toolpath.png"));
    return icon;
}

} // namespace

QVariant TreeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !index.internalPointer()) {
        return QVariant();
    }
    const QVariant value = itemOf(index)->data(index.column());
    if (role == Qt::DisplayRole) {
        return value;
    }
    if (role == Qt::DecorationRole) {
        constexpr std::int32_t invalid = 1;
        // The test for a toolpath must come first, because statusOf calls it without checking.
        // With no toolpath, or with any status but 1, the ordinary icon is shown.
        if (externalModel && statusOf(*itemOf(index), index.column(), value) == invalid) {
            return invalidIcon();
        }
        return toolPathIcon();
    }
    return QVariant();
}

std::int32_t TreeModel::statusOf(ToolPathTreeItem& item, int column, const QVariant& name) const {
    const auto ask = [this, &name] {
        // The UTF-8 bytes are a temporary that lives until the call returns, so the pointer is
        // good only during it.
        return externalModel->getItemStatus(name.toString().toUtf8().constData());
    };
    // An item has room for one answer, the one for its name in column 0. Another column shows
    // another text, whose answer would overwrite it.
    if (column != 0) {
        return ask();
    }
    if (const std::optional<std::int32_t> known = item.knownStatus(statusGeneration)) {
        return *known;
    }
    const std::int32_t status = ask();
    item.setKnownStatus(statusGeneration, status);
    return status;
}

void TreeModel::forgetStatusUpFrom(ToolPathTreeItem* item) {
    // The root's parent is null, which ends the walk after the root has been handled too.
    for (; item; item = item->parent()) {
        item->forgetStatus();
    }
}

void TreeModel::forgetEveryStatus() {
    // Makes every answer stale without visiting the items: one kept in generation 1 no longer
    // matches when generation 2 is asked for.
    ++statusGeneration;
}

bool TreeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Without an item the edit would rename the root, which is the header.
    if (role != Qt::EditRole || !index.isValid() || !index.internalPointer()) {
        return false;
    }
    const bool changed = itemOf(index)->setData(index.column(), value);
    // Beyond repainting the row, this signal reaches the model's own connection, which forgets the
    // validity read for the old name.
    if (changed) {
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    }
    return changed;
}

QVariant TreeModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        return rootItem->data(section);
    }
    return QVariant();
}

// The base class's answer, without the call into it: the view asks twice for every row it lays
// out.
Qt::ItemFlags TreeModel::flags(const QModelIndex& index) const {
    return index.isValid() && index.model() == this ? Qt::ItemIsSelectable | Qt::ItemIsEnabled
                                                    : Qt::NoItemFlags;
}

// Ranges are checked before they are announced, so that views never hear of rows or columns
// that do not come.
bool TreeModel::insertRows(int position, int rows, const QModelIndex& parent) {
    const gsl::not_null<ToolPathTreeItem*> item = itemOf(parent);
    if (position < 0 || position > item->childCount() || rows < 0) {
        return false;
    }
    if (rows == 0) {
        return true;
    }
    // Qt expects the last row inclusive: three rows at position 2 are announced as 2 to 4. Zero
    // rows would give an end before the start, hence the early return above.
    beginInsertRows(parent, position, position + rows - 1);
    // The width is taken from the root, which sets the number of columns for new rows at any
    // depth.
    const bool inserted = item->insertChildren(position, rows, rootItem->columnCount());
    endInsertRows();
    return inserted;
}

bool TreeModel::removeRows(int position, int rows, const QModelIndex& parent) {
    const gsl::not_null<ToolPathTreeItem*> item = itemOf(parent);
    if (position < 0 || rows < 0 || position + rows > item->childCount()) {
        return false;
    }
    if (rows == 0) {
        return true;
    }
    // Views must hear of the removal while the items still exist, because their indexes hold bare
    // pointers that may dangle once removeChildren has run.
    beginRemoveRows(parent, position, position + rows - 1);
    const bool removed = item->removeChildren(position, rows);
    endRemoveRows();
    return removed;
}

bool TreeModel::insertColumns(int position, int columns, const QModelIndex& parent) {
    // Columns belong to the tree as a whole: the range is checked against the root and the change
    // starts there, whatever parent is given. The parent is used only in the announcement.
    if (position < 0 || position > rootItem->columnCount() || columns < 0) {
        return false;
    }
    if (columns == 0) {
        return true;
    }
    beginInsertColumns(parent, position, position + columns - 1);
    const bool inserted = rootItem->insertColumns(position, columns);
    endInsertColumns();
    return inserted;
}

bool TreeModel::removeColumns(int position, int columns, const QModelIndex& parent) {
    if (position < 0 || columns < 0 || position + columns > rootItem->columnCount()) {
        return false;
    }
    if (columns == 0) {
        return true;
    }
    beginRemoveColumns(parent, position, position + columns - 1);
    const bool removed = rootItem->removeColumns(position, columns);
    endRemoveColumns();
    // Without columns, index can no longer reach any row, so the top-level rows are removed as
    // well. This comes after the column removal has been closed, so that the two announcements do
    // not nest.
    if (rootItem->columnCount() == 0) {
        removeRows(0, rowCount());
    }
    return removed;
}

bool TreeModel::isEmpty() const {
    return rootItem->childCount() == 0;
}

void TreeModel::setExternalModel(IToolPathModelAdapter* model) {
    externalModel = model;
    // No signal goes out, so the icons on screen stay as they are until the next paint asks for
    // them.
    forgetEveryStatus();
}

void TreeModel::setToolPath(std::shared_ptr<ToolPathTreeItem> item) {
    // A null item fails this check before the reset begins, with the old tree still in place.
    // Holding the pointer here also keeps the item alive if it is among the children removed
    // below.
    const gsl::not_null<std::shared_ptr<ToolPathTreeItem>> toolPath(std::move(item));
    beginResetModel();
    // appendChild does not set the parent, and updateModel builds the item without one.
    toolPath->setParent(rootItem.get());
    rootItem->removeChildren(0, rootItem->childCount());
    rootItem->appendChild(toolPath.get());
    endResetModel();
}

void TreeModel::clearToolPath() {
    beginResetModel();
    rootItem->removeChildren(0, rootItem->childCount());
    // Cleared before the reset ends, because views may read the model again on that signal and
    // must not reach a toolpath that is gone.
    externalModel = nullptr;
    endResetModel();
}
