// The item model and its items, built directly.
#include "FakeToolPath.h"
#include "ServerModule.h"
#include "TestApplication.h"

#include "pathTreeView/TreeModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace PathTreeViewTest;
using ::testing::ElementsAre;

namespace {

// A toolpath item "Toolpath1" with the segments "Seg1" and "Seg2".
std::shared_ptr<ToolPathTreeItem> toolPathItem(const QString& name = "Toolpath1") {
    // The segments' own pointers are dropped here: passing item as parent enters them in its
    // children, which keeps them alive as long as the toolpath item.
    auto item = createTreeItem(name, ToolPathTreeItem::toolPathType, nullptr);
    createTreeItem("Seg1", ToolPathTreeItem::segmentType, item.get());
    createTreeItem("Seg2", ToolPathTreeItem::segmentType, item.get());
    return item;
}

// Header text exists for the horizontal orientation and the display role; other combinations give
// an invalid QVariant, which Qt takes as no data.
TEST(TreeModel, NewModelIsEmptyWithTheHeaderNodes) {
    TreeModel model;
    EXPECT_TRUE(model.isEmpty());
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 1);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Nodes");
    EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid());
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal, Qt::EditRole).isValid());
}

TEST(TreeModel, SetToolPathReplacesTheWholeTreeByOneItem) {
    TreeModel model;
    int resets = 0;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    model.setToolPath(toolPathItem("First"));
    model.setToolPath(toolPathItem("Second"));
    // One reset per call: replacing an existing toolpath is announced as a single reset, not as a
    // removal followed by an insertion.
    EXPECT_EQ(resets, 2);
    ASSERT_EQ(model.rowCount(), 1);
    const QModelIndex toolPath = model.index(0, 0);
    EXPECT_EQ(toolPath.data().toString(), "Second");
    EXPECT_EQ(model.rowCount(toolPath), 2);
    EXPECT_EQ(model.rowCount(model.index(1, 0, toolPath)), 0);
    // With two segments the valid rows are 0 and 1, and with one column only column 0 exists.
    // Outside these, index gives an invalid index instead of failing.
    EXPECT_FALSE(model.index(2, 0, toolPath).isValid());
    EXPECT_FALSE(model.index(0, 1, toolPath).isValid());
    // A null item is a broken precondition, reported by the contract check and not treated as a
    // request to clear the tree.
    EXPECT_THROW(model.setToolPath(nullptr), gsl::fail_fast);
}

// A top-level item must report an invalid parent. Views take the invalid index as the root, so an
// index for the model's inner root item would give them a level that does not exist.
TEST(TreeModel, ParentOfASegmentIsTheToolPathAndOfTheToolPathNone) {
    TreeModel model;
    model.setToolPath(toolPathItem());
    const QModelIndex toolPath = model.index(0, 0);
    EXPECT_EQ(model.parent(model.index(1, 0, toolPath)), toolPath);
    EXPECT_FALSE(model.parent(toolPath).isValid());
    EXPECT_FALSE(model.parent(QModelIndex()).isValid());
}

TEST(TreeModel, OnlyTheEditRoleOfAnItemRenamesItAndAnnouncesDisplayAndEdit) {
    TreeModel model;
    model.setToolPath(toolPathItem());
    const QModelIndex segment = model.index(0, 0, model.index(0, 0));
    QVector<int> announced;
    int changes = 0;
    QObject::connect(
        &model, &QAbstractItemModel::dataChanged,
        [&](const QModelIndex& from, const QModelIndex& to, const QVector<int>& roles) {
            EXPECT_EQ(from, segment);
            EXPECT_EQ(to, segment);
            announced = roles;
            ++changes;
        });
    EXPECT_FALSE(model.setData(segment, "Other", Qt::DisplayRole));
    // An invalid index stands for the root, so this attempt is refused; the header check below
    // confirms that its text was not overwritten.
    EXPECT_FALSE(model.setData(QModelIndex(), "Header", Qt::EditRole));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(segment.data().toString(), "Seg1");
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Nodes");

    EXPECT_TRUE(model.setData(segment, "Renamed", Qt::EditRole));
    EXPECT_EQ(segment.data().toString(), "Renamed");
    // The edit role is for writing only: the new name is read back through the display role,
    // although the change is announced for both.
    EXPECT_FALSE(segment.data(Qt::EditRole).isValid());
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(announced, ElementsAre(Qt::DisplayRole, Qt::EditRole));
}

TEST(TreeModel, RowsOutsideTheRangeAreRefusedWithoutAnnouncement) {
    TreeModel model;
    model.setToolPath(toolPathItem());
    const QModelIndex toolPath = model.index(0, 0);
    int announcements = 0;
    // Counts the signals sent before a change. A refused call must not send one, since views would
    // then wait for an end that does not come.
    QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeInserted, [&] { ++announcements; });
    QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, [&] { ++announcements; });
    // With two rows, insertion is possible at 0 to 2, where 2 appends, so 3 and -1 are refused.
    // Removing two rows from 1 would need row 2, and the whole request is refused instead of being
    // cut down to the one row that exists.
    EXPECT_FALSE(model.insertRows(3, 1, toolPath));
    EXPECT_FALSE(model.insertRows(-1, 1, toolPath));
    EXPECT_FALSE(model.removeRows(1, 2, toolPath));
    EXPECT_FALSE(model.removeRows(-1, 1, toolPath));
    EXPECT_EQ(announcements, 0);
    EXPECT_EQ(model.rowCount(toolPath), 2);

    EXPECT_TRUE(model.insertRows(2, 2, toolPath));
    EXPECT_EQ(model.rowCount(toolPath), 4);
    EXPECT_FALSE(model.index(3, 0, toolPath).data().isValid());
    // The index carries a raw pointer to its item. Rows made by insertRows have no data and the
    // type otherType until someone fills them.
    EXPECT_EQ(static_cast<ToolPathTreeItem*>(model.index(3, 0, toolPath).internalPointer())->type(),
              ToolPathTreeItem::otherType);
    // Takes rows 0 to 2 of the four, so one of the blank rows is left.
    EXPECT_TRUE(model.removeRows(0, 3, toolPath));
    EXPECT_EQ(model.rowCount(toolPath), 1);
}

// Starting from one column, inserting at 2 leaves a gap and is refused, while inserting at 1
// appends. The segment also reports two columns, so the change runs down the whole tree. Removing
// two columns from 1 reaches past the end; removing both from 0 leaves no columns, and then the
// model counts as empty although no row was removed.
TEST(TreeModel, ColumnsChangeInEveryItemAndNoColumnLeavesNoRows) {
    TreeModel model;
    model.setToolPath(toolPathItem());
    EXPECT_FALSE(model.insertColumns(2, 1));
    EXPECT_TRUE(model.insertColumns(1, 1));
    EXPECT_EQ(model.columnCount(model.index(0, 0, model.index(0, 0))), 2);
    EXPECT_FALSE(model.removeColumns(1, 2));
    EXPECT_TRUE(model.removeColumns(0, 2));
    EXPECT_EQ(model.columnCount(), 0);
    EXPECT_TRUE(model.isEmpty());
}

TEST(TreeModel, FlagsMakeItemsSelectableButNotEditable) {
    TreeModel model;
    model.setToolPath(toolPathItem());
    EXPECT_EQ(model.flags(QModelIndex()), Qt::NoItemFlags);
    EXPECT_EQ(model.flags(model.index(0, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

TEST(TreeModel, DecorationAsksTheExternalModelForTheItemsName) {
    // Pixmaps need a running GUI application, so this comes before the first icon is asked for.
    ensureApplication();
    ServerModule::loaded();
    TreeModel model;
    model.setToolPath(toolPathItem());
    const QModelIndex toolPath = model.index(0, 0);
    EXPECT_TRUE(showsResource(toolPath.data(Qt::DecorationRole), ":/icons/toolpath.png"));

    FakeToolPath external("Toolpath1", {});
    // The fake has no segments of its own, yet Seg2 turns invalid: the status is looked up by the
    // item's name and not by its position. getItemStatus gives 1 for Seg2 and 0 for Toolpath1 and
    // Seg1, which keep the normal icon.
    external.invalidNames = {"Seg2"};
    model.setExternalModel(&external);
    EXPECT_TRUE(showsResource(toolPath.data(Qt::DecorationRole), ":/icons/toolpath.png"));
    EXPECT_TRUE(showsResource(model.index(0, 0, toolPath).data(Qt::DecorationRole),
                              ":/icons/toolpath.png"));
    EXPECT_TRUE(
        showsResource(model.index(1, 0, toolPath).data(Qt::DecorationRole), ":/icons/Invalid.png"));
    EXPECT_FALSE(model.index(1, 0, toolPath).data(Qt::ToolTipRole).isValid());
    // The model is still using the object but holds no counted reference to it, so whoever sets
    // the external model has to keep it alive.
    EXPECT_EQ(external.references, 0u);
}

TEST(ToolPathTreeItem, ChildNumberIsTheRowAmongTheParentsChildrenElseZero) {
    auto root = createTreeItem("root", ToolPathTreeItem::otherType, nullptr);
    auto first = createTreeItem("a", ToolPathTreeItem::segmentType, root.get());
    auto second = createTreeItem("b", ToolPathTreeItem::segmentType, root.get());
    // Built directly, it knows root as its parent but is not entered in root's children as
    // createTreeItem would do. Its childNumber is therefore 0, the same answer as for a real first
    // child or an item without parent.
    ToolPathTreeItem stranger({QString("c")}, root.get());
    EXPECT_EQ(second->childNumber(), 1);
    EXPECT_EQ(stranger.childNumber(), 0);
    EXPECT_EQ(root->childNumber(), 0);
    EXPECT_EQ(root->child(2), nullptr);
    EXPECT_EQ(root->child(-1), nullptr);
    EXPECT_EQ(second->type(), ToolPathTreeItem::segmentType);
    EXPECT_EQ(stranger.type(), ToolPathTreeItem::otherType);
    // These items have one column, so column 1 can be neither written nor read.
    EXPECT_FALSE(second->setData(1, "x"));
    EXPECT_FALSE(second->data(1).isValid());
}

} // namespace
