// One node of the control's tree: its values per column (column 0 is the name), its children
// in row order and its kind. Children are shared; the parent is not owned.
#pragma once

#include <QVariant>
#include <QVector>

#include <cstdint>
#include <memory>
#include <optional>

class ToolPathTreeItem {
public:
    static constexpr std::int32_t toolPathType = 0;
    static constexpr std::int32_t segmentType = 1;
    static constexpr std::int32_t otherType = 2;

    ToolPathTreeItem(const QVector<QVariant>& data, ToolPathTreeItem* parent);

    // Leaves the child's parent as it is.
    void appendChild(std::shared_ptr<ToolPathTreeItem> child);
    // Null when there is no child at that row. Inline with the two counts: the view asks
    // them of every row it lays out.
    ToolPathTreeItem* child(int row) const {
        return row < 0 || row >= childItems.size() ? nullptr : childItems[row].get();
    }
    int childCount() const { return childItems.size(); }
    int columnCount() const { return itemData.size(); }
    // An invalid value for a column out of range.
    QVariant data(int column) const;
    // False, changing nothing, for a column out of range.
    bool setData(int column, const QVariant& value);
    // New children have `columns` invalid values, this item as parent and the other type.
    bool insertChildren(int position, int count, int columns);
    bool removeChildren(int position, int count);
    // Here and in every descendant.
    bool insertColumns(int position, int columns);
    bool removeColumns(int position, int columns);
    ToolPathTreeItem* parent() const;
    // The row among the parent's children; 0 without parent or when the parent does not list it.
    int childNumber() const;
    void setParent(ToolPathTreeItem* parent);
    void setType(std::int32_t type);
    std::int32_t type() const;
    // The validity last read for the item's name, kept only while the generation it was read
    // in is the one asked for: the model moves to a new generation when all may have changed.
    std::optional<std::int32_t> knownStatus(std::uint64_t generation) const;
    void setKnownStatus(std::uint64_t generation, std::int32_t status);
    void forgetStatus();

private:
    QVector<std::shared_ptr<ToolPathTreeItem>> childItems;
    QVector<QVariant> itemData;
    ToolPathTreeItem* parentItem;
    std::int32_t itemType = otherType;
    std::optional<std::int32_t> status;
    std::uint64_t statusGeneration = 0;
};

// A one-column item holding the name; appended to the parent's children when there is one.
std::shared_ptr<ToolPathTreeItem> createTreeItem(const QString& name, int type,
                                                 ToolPathTreeItem* parent);
