// The item model behind the control's tree view: one column of names under a hidden root
// whose value is the header "Nodes", the toolpath item below the root and its segments below
// it. An optional toolpath answers the validity of an item by name, which chooses its icon.
// Each answer is kept until the model announces a change that may alter it: a new layout or
// reset, columns added or removed, or a change of the item, of its rows or of a descendant.
#pragma once

#include "pathTreeView/ToolPathTreeItem.h"
#include "utils/IToolPathModelAdapter.h"

#include <gsl/gsl>

#include <QAbstractItemModel>

#include <cstdint>
#include <memory>

class TreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    explicit TreeModel(QObject* parent = nullptr);
    ~TreeModel() override;

    QModelIndex index(int row, int column,
                      const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // As rowCount and columnCount answer, in one look at the item: the view asks it of every
    // row it lays out.
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    // Display: the name. Decoration: ":/icons/Invalid.png" when the toolpath reports the item's
    // name invalid, ":/icons/toolpath.png" otherwise. An exception of the toolpath passes and
    // leaves nothing kept.
    QVariant data(const QModelIndex& index, int role) const override;
    // Only the edit role, and only for an index of an item.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool insertRows(int position, int rows, const QModelIndex& parent = QModelIndex()) override;
    bool insertColumns(int position, int columns,
                       const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int position, int rows, const QModelIndex& parent = QModelIndex()) override;
    bool removeColumns(int position, int columns,
                       const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    bool isEmpty() const;
    // Not owned: no reference is taken or released. Null stops the validity questions. Every
    // kept answer is dropped, also for the same toolpath again.
    void setExternalModel(IToolPathModelAdapter* model);
    // Replaces the root's children by this one item, announced as a reset of the model.
    void setToolPath(std::shared_ptr<ToolPathTreeItem> item);
    // Drops every item and the toolpath that answered their validity, announced as a reset.
    void clearToolPath();

private:
    static std::unique_ptr<ToolPathTreeItem> createRootItem();
    // The item of an index, the root for an invalid one.
    gsl::not_null<ToolPathTreeItem*> itemOf(const QModelIndex& index) const;
    // The toolpath's answer for the name an item shows in that column; only column 0's is kept.
    std::int32_t statusOf(ToolPathTreeItem& item, int column, const QVariant& name) const;
    // An item's validity may follow from its descendants', as the toolpath's follows from its
    // segments', so a change of an item is one of every item above it too.
    void forgetStatusUpFrom(ToolPathTreeItem* item);
    void forgetEveryStatus();

    std::unique_ptr<ToolPathTreeItem> rootItem;
    IToolPathModelAdapter* externalModel = nullptr;
    // Answers kept in an older generation count as never asked.
    std::uint64_t statusGeneration = 1;
};
