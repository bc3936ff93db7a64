// The tree model under Qt's model tester while it is changed as the add-in and the control
// change it: after every step the tester checks the answers and the announcements that views
// rely on, and each of its complaints fails the test.
#include "FakeToolPath.h"
#include "ServerModule.h"
#include "TestApplication.h"

#include "pathTreeView/TreeModel.h"
#include "utils/ToolPathTreeDispatchIds.h"

#include <com/Bstr.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QStringList>

#include <string>
#include <vector>

using namespace PathTreeViewTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

namespace TreeId = ToolPathTreeDispatchId;

// The tester's complaints, which it reports as warnings of its own category; other messages
// pass on to the handler that was installed before.
class TesterComplaints {
public:
    // Installing returns the handler that was active, which is kept for forwarding and for
    // restoring it later.
    TesterComplaints() : previous(qInstallMessageHandler(&collect)) { current = this; }
    ~TesterComplaints() {
        // The old handler goes back first, so that collect is no longer called by the time current
        // is cleared and this object is gone.
        qInstallMessageHandler(previous);
        current = nullptr;
    }
    // A copy would restore the handler a second time and clear current while the first object is
    // still in use.
    TesterComplaints(const TesterComplaints&) = delete;
    TesterComplaints& operator=(const TesterComplaints&) = delete;

    QStringList texts;

private:
    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        // The category alone decides, not the message type. A complaint is stored and not
        // forwarded; anything else goes to the previous handler, if there is one.
        if (current && qstrcmp(context.category, "qt.modeltest") == 0) {
            current->texts.append(text);
        } else if (current && current->previous) {
            current->previous(type, context, text);
        }
    }

    // Qt takes a plain function as handler, which cannot carry an object, so collect finds its
    // target through this pointer. Hence one instance at a time.
    static TesterComplaints* current;
    QtMessageHandler previous;
};

TesterComplaints* TesterComplaints::current = nullptr;

class CheckedModelTest : public ::testing::Test {
protected:
    // The tester goes with the model.
    static void check(QAbstractItemModel& model) {
        // Once created, the tester listens to the model's signals and checks after each change by
        // itself. Warning mode turns a complaint into a log message that TesterComplaints can
        // collect. The model as parent deletes the tester.
        new QAbstractItemModelTester(
            &model, QAbstractItemModelTester::FailureReportingMode::Warning, &model);
    }

    // As a base class member it is built before, and destroyed after, the control and model of the
    // derived fixture, so their whole life is covered.
    TesterComplaints complaints;
};

class CheckedControlTest : public CheckedModelTest {
protected:
    void SetUp() override {
        // Attached before the first change, so that the initial empty state is checked too.
        check(model);
        widget.resize(300, 200);
        widget.show();
    }

    HRESULT call(DISPID id, std::vector<VARIANT> arguments = {}) {
        return invoke(*control, id, std::move(arguments));
    }
    QModelIndex at(int row, const QModelIndex& parent = QModelIndex()) const {
        return model.index(row, 0, parent);
    }
    // Lists one level only: the toolpaths by default, or the children of the given parent.
    QStringList names(const QModelIndex& parent = QModelIndex()) const {
        QStringList result;
        for (int row = 0; row < model.rowCount(parent); ++row) {
            result.append(at(row, parent).data().toString());
        }
        return result;
    }

    CComPtr<IDispatch> control = ServerModule::loaded().createControl();
    // Order matters in these members: the widget is that of the control just created, and the view
    // and the model are reached through it.
    QWidget& widget = newestControlWidget();
    QTreeView& view = treeViewOf(widget);
    QAbstractItemModel& model = *view.model();
};

TEST_F(CheckedControlTest, InsertsRenamesRemovalsAndResetsByTheAddInKeepTheModelConsistent) {
    FakeToolPath shown("Toolpath1", {"C", "A", "B"});
    // Gives one segment the invalid status, so that both kinds of icon are asked for when the tree
    // is drawn.
    shown.invalidNames = {"A"};

    call(TreeId::addToolPathToTree, {text(u"Old")});
    call(TreeId::addToolPathToTree, {text(u"Toolpath1")});
    view.setCurrentIndex(at(0));
    call(TreeId::addSegmentToTree, {text(u"Seg1")});
    call(TreeId::addSegmentToTree, {text(u"Seg2")});
    // Row 1 is Seg2, which becomes Renamed. Removing row 0 then takes Seg1 away, and Renamed is
    // the one segment left.
    view.setCurrentIndex(at(1, at(0)));
    call(TreeId::changeItemInTree, {text(u"Renamed")});
    view.setCurrentIndex(at(0, at(0)));
    call(TreeId::removeItemFromTree);
    view.setCurrentIndex(at(1));
    call(TreeId::removeItemFromTree);
    EXPECT_THAT(names(), ElementsAre("Toolpath1"));
    EXPECT_THAT(names(at(0)), ElementsAre("Renamed"));

    call(TreeId::updateModel, {interfacePointer(&shown)});
    call(TreeId::resetExternalModel, {interfacePointer(&shown)});
    call(TreeId::updateView);
    view.expandAll();
    // Drawing the expanded tree makes the view ask for every visible item's data right after the
    // reset. The segments must come out as C, A, B, in the order of the external toolpath and not
    // sorted.
    widget.grab();
    EXPECT_THAT(names(at(0)), ElementsAre("C", "A", "B"));

    view.setCurrentIndex(at(0));
    call(TreeId::removeItemFromTree);
    call(TreeId::addToolPathToTree, {text(u"Again")});
    // With the external model set to null and the view updated, the tree ends up empty; the item
    // Again, which was added by hand, is gone too.
    call(TreeId::resetExternalModel, {interfacePointer(nullptr)});
    call(TreeId::updateView);
    EXPECT_THAT(names(), IsEmpty());
    EXPECT_THAT(complaints.texts, IsEmpty());
}

TEST_F(CheckedModelTest, RefusedRangesColumnChangesAndReplacementsKeepTheModelConsistent) {
    TreeModel model;
    check(model);
    auto toolPath = createTreeItem("Toolpath1", ToolPathTreeItem::toolPathType, nullptr);
    createTreeItem("Seg1", ToolPathTreeItem::segmentType, toolPath.get());
    model.setToolPath(toolPath);
    // A plain index is not kept up to date by the model, so it is used only until the next
    // setToolPath, whose reset makes it invalid.
    const QModelIndex item = model.index(0, 0);

    EXPECT_FALSE(model.insertRows(3, 1, item));
    EXPECT_FALSE(model.removeRows(0, 2, item));
    // Two rows go in behind Seg1, giving three. Row 2 is named Seg3, and removing row 0 drops
    // Seg1.
    EXPECT_TRUE(model.insertRows(1, 2, item));
    EXPECT_TRUE(model.setData(model.index(2, 0, item), "Seg3"));
    EXPECT_TRUE(model.removeRows(0, 1, item));
    // Two columns now exist, so removing three is refused and removing one leaves one.
    EXPECT_TRUE(model.insertColumns(1, 1));
    EXPECT_FALSE(model.removeColumns(0, 3));
    EXPECT_TRUE(model.removeColumns(0, 1));
    model.setToolPath(createTreeItem("Next", ToolPathTreeItem::toolPathType, nullptr));
    // Removes the last column, which empties the model although Next was just set. The
    // clearToolPath that follows runs on an already empty model and must not upset the tester
    // either.
    EXPECT_TRUE(model.removeColumns(0, 1));
    EXPECT_TRUE(model.isEmpty());
    model.clearToolPath();
    EXPECT_THAT(complaints.texts, IsEmpty());
}

} // namespace
