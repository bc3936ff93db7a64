/*
 * Holds the tree as nodes that share ownership of their children and point back to the parent with
 * a plain pointer. The nodes announce nothing, so a model that shows them has to wrap each change
 * in its own signals. Column changes run down through the children by recursion.
 */
#include "pathTreeView/ToolPathTreeItem.h"

ToolPathTreeItem::ToolPathTreeItem(const QVector<QVariant>& data, ToolPathTreeItem* parent)
    : itemData(data), parentItem(parent) {}

void ToolPathTreeItem::appendChild(std::shared_ptr<ToolPathTreeItem> child) {
    childItems.append(std::move(child));
}

QVariant ToolPathTreeItem::data(int column) const {
    return column < 0 || column >= itemData.size() ? QVariant() : itemData[column];
}

bool ToolPathTreeItem::setData(int column, const QVariant& value) {
    if (column < 0 || column >= itemData.size()) {
        return false;
    }
    itemData[column] = value;
    return true;
}

bool ToolPathTreeItem::insertChildren(int position, int count, int columns) {
    if (position < 0 || position > childItems.size()) {
        return false;
    }
    for (int row = 0; row < count; ++row) {
        // Each new child goes in at the same position and pushes the earlier ones down; as they
        // are all blank, their order does not matter.
        childItems.insert(position,
                          std::make_shared<ToolPathTreeItem>(QVector<QVariant>(columns), this));
    }
    return true;
}

bool ToolPathTreeItem::removeChildren(int position, int count) {
    // With three children, position 2 and count 2 are refused because 4 > 3, while position 3 and
    // count 0 pass and remove nothing.
    if (position < 0 || count < 0 || position + count > childItems.size()) {
        return false;
    }
    // Dropping the pointers destroys the children and what is below them, unless another owner
    // still holds them.
    childItems.remove(position, count);
    return true;
}

bool ToolPathTreeItem::insertColumns(int position, int columns) {
    if (position < 0 || position > itemData.size()) {
        return false;
    }
    for (int column = 0; column < columns; ++column) {
        itemData.insert(position, QVariant());
    }
    for (const auto& child : childItems) {
        child->insertColumns(position, columns);
    }
    return true;
}

bool ToolPathTreeItem::removeColumns(int position, int columns) {
    if (position < 0 || columns < 0 || position + columns > itemData.size()) {
        return false;
    }
    itemData.remove(position, columns);
    for (const auto& child : childItems) {
        child->removeColumns(position, columns);
    }
    return true;
}

ToolPathTreeItem* ToolPathTreeItem::parent() const {
    return parentItem;
}

int ToolPathTreeItem::childNumber() const {
    if (!parentItem) {
        return 0;
    }
    // The row is not stored, so it cannot go stale when siblings come and go, but each call
    // searches the list.
    for (int row = 0; row < parentItem->childItems.size(); ++row) {
        if (parentItem->childItems[row].get() == this) {
            return row;
        }
    }
    return 0;
}

void ToolPathTreeItem::setParent(ToolPathTreeItem* parent) {
    parentItem = parent;
}

void ToolPathTreeItem::setType(std::int32_t type) {
    itemType = type;
}

std::int32_t ToolPathTreeItem::type() const {
    return itemType;
}

std::optional<std::int32_t> ToolPathTreeItem::knownStatus(std::uint64_t generation) const {
    // A new item has generation 0 while the model starts at 1, so it counts as not asked. The
    // result may also be empty in the right generation, after forgetStatus.
    return generation == statusGeneration ? status : std::nullopt;
}

void ToolPathTreeItem::setKnownStatus(std::uint64_t generation, std::int32_t known) {
    statusGeneration = generation;
    status = known;
}

void ToolPathTreeItem::forgetStatus() {
    status.reset();
}

std::shared_ptr<ToolPathTreeItem> createTreeItem(const QString& name, int type,
                                                 ToolPathTreeItem* parent) {
    // Without a parent, the returned pointer is the item's only owner.
    auto item = std::make_shared<ToolPathTreeItem>(QVector<QVariant>{name}, parent);
    item->setType(type);
    if (parent) {
        parent->appendChild(item);
    }
    return item;
}
