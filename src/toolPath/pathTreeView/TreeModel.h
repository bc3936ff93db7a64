// The item model behind the control's tree view: one column of names under a hidden root
// whose value is the header "Nodes", the toolpath item below the root and its segments below
// it. An optional toolpath answers the validity of an item by name, which chooses its icon.
#pragma once

#include "pathTreeView/ToolPathTreeItem.h"
#include "utils/IToolPathModelAdapter.h"

#include <gsl/gsl>

#include <QAbstractItemModel>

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
    // name invalid, ":/icons/toolpath.png" otherwise. An exception of the toolpath passes.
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
    // Not owned: no reference is taken or released. Null stops the validity questions.
    void setExternalModel(IToolPathModelAdapter* model);
    // Replaces the root's children by this one item, announced as a reset of the model.
    void setToolPath(std::shared_ptr<ToolPathTreeItem> item);
    // Drops every item and the toolpath that answered their validity, announced as a reset.
    void clearToolPath();

private:
    static std::unique_ptr<ToolPathTreeItem> createRootItem();
    // The item of an index, the root for an invalid one.
    gsl::not_null<ToolPathTreeItem*> itemOf(const QModelIndex& index) const;

    std::unique_ptr<ToolPathTreeItem> rootItem;
    IToolPathModelAdapter* externalModel = nullptr;
};
