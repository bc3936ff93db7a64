#include "pathTreeView/TreeModel.h"

#include <QIcon>

TreeModel::TreeModel(QObject* parent) : QAbstractItemModel(parent), rootItem(createRootItem()) {}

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

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (!hasIndex(row, column, parent)) {
        return QModelIndex();
    }
    ToolPathTreeItem* child = itemOf(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex TreeModel::parent(const QModelIndex& index) const {
    if (!index.isValid() || !index.internalPointer()) {
        return QModelIndex();
    }
    ToolPathTreeItem* parentItem = itemOf(index)->parent();
    if (!parentItem || parentItem == rootItem.get()) {
        return QModelIndex();
    }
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
        if (externalModel &&
            externalModel->getItemStatus(value.toString().toUtf8().constData()) == invalid) {
            return invalidIcon();
        }
        return toolPathIcon();
    }
    return QVariant();
}

bool TreeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Without an item the edit would rename the root, which is the header.
    if (role != Qt::EditRole || !index.isValid() || !index.internalPointer()) {
        return false;
    }
    const bool changed = itemOf(index)->setData(index.column(), value);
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

Qt::ItemFlags TreeModel::flags(const QModelIndex& index) const {
    return index.isValid() ? QAbstractItemModel::flags(index) : Qt::NoItemFlags;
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
    beginInsertRows(parent, position, position + rows - 1);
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
    beginRemoveRows(parent, position, position + rows - 1);
    const bool removed = item->removeChildren(position, rows);
    endRemoveRows();
    return removed;
}

bool TreeModel::insertColumns(int position, int columns, const QModelIndex& parent) {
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
}

void TreeModel::setToolPath(std::shared_ptr<ToolPathTreeItem> item) {
    const gsl::not_null<std::shared_ptr<ToolPathTreeItem>> toolPath(std::move(item));
    beginResetModel();
    toolPath->setParent(rootItem.get());
    rootItem->removeChildren(0, rootItem->childCount());
    rootItem->appendChild(toolPath.get());
    endResetModel();
}

void TreeModel::clearToolPath() {
    beginResetModel();
    rootItem->removeChildren(0, rootItem->childCount());
    externalModel = nullptr;
    endResetModel();
}
