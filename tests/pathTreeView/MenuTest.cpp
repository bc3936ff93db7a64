// The context menus, on a control built directly with a menu runner in place of QMenu::exec
// that records the menu and picks one of its actions; and once through the loaded module
// with the real modal menu.
#include "RecordingCallback.h"
#include "ServerModule.h"
#include "TestApplication.h"

#include "pathTreeView/ContextMenuRunner.h"
#include "pathTreeView/ToolPathTree.h"
#include "utils/ToolPathTreeDispatchIds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QTimer>

using namespace PathTreeViewTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Collects the texts in menu order, so the ElementsAre checks below cover which actions are
// offered and also their sequence.
QStringList actionTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        texts.append(action->text());
    }
    return texts;
}

// Returns null when no action has that exact text; the caller must test for it.
QAction* actionNamed(const QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

// The event goes straight to the viewport, because an item view handles its input there and its
// positions are in viewport coordinates. sendEvent delivers synchronously, so the menu has been
// run and its action handled by the time this returns.
void rightClick(QTreeView& view, const QPoint& position) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, position,
                            view.viewport()->mapToGlobal(position));
    QApplication::sendEvent(view.viewport(), &event);
}

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stands in for the blocking menu. It notes what would have been shown, then triggers the
        // action whose text equals choice. With an empty choice it only records, and a choice the
        // menu does not offer triggers nothing, so a wrong text shows up as a missing callback
        // call.
        setContextMenuRunner([this](QMenu& menu, const QPoint&) {
            shownMenus.append(actionTexts(menu));
            if (!choice.isEmpty()) {
                if (QAction* action = actionNamed(menu, choice)) {
                    action->trigger();
                }
            }
        });
        // Size, show and event processing come before any click, so that the view is laid out and
        // visualRect gives real positions to click on.
        tree.resize(300, 200);
        tree.show();
        QApplication::processEvents();
        tree.setCallback(&callback);
        tree.addToolPathToTree("Toolpath1");
    }
    // The installed lambda captures this fixture, so it must not stay in place once the fixture is
    // destroyed.
    void TearDown() override { setContextMenuRunner(nullptr); }

    QModelIndex at(int row, const QModelIndex& parent = QModelIndex()) const {
        return view.model()->index(row, 0, parent);
    }
    // The user's right-click on an item, which also makes it the current item.
    void rightClickOn(const QModelIndex& index) {
        // A context menu event sent by itself does not move the current item as a real right press
        // would, and the menu actions work on the current item.
        view.setCurrentIndex(index);
        rightClick(view, view.visualRect(index).center());
    }
    // addSegmentToTree takes no parent, so the toolpath is made current first. Seg1 ends up at row
    // 0 below it and Seg2 at row 1.
    void addSegments() {
        view.setCurrentIndex(at(0));
        tree.addSegmentToTree("Seg1");
        tree.addSegmentToTree("Seg2");
    }

    static void prepareApplication() { ensureApplication(); }

    // Members are initialised in declaration order. This one has to stay above tree, because Qt
    // needs the application object before the first widget is constructed; the comma expression
    // runs the preparation and yields 0.
    int unused = (prepareApplication(), 0);
    ToolPathTree tree;
    // Refers into tree and therefore has to be declared after it.
    QTreeView& view = treeViewOf(tree);
    RecordingCallback callback;
    QList<QStringList> shownMenus;
    QString choice;
};

// Three clicks yield two menus: the toolpath's, the segment's, and none for the free area near the
// lower right corner, since the tree is not empty.
TEST_F(MenuTest, EachPlaceOfTheRightClickOpensItsMenu) {
    addSegments();
    rightClickOn(at(0));
    rightClickOn(at(1, at(0)));
    rightClick(view, QPoint(290, 190));
    EXPECT_THAT(shownMenus, ElementsAre(QStringList{"Add 2D Segment", "Edit", "Remove"},
                                        QStringList{"Edit", "Remove"}));
}

// One click lands where a first row would be and one far from it; without items both must give the
// same menu and reach the callback.
TEST_F(MenuTest, AnEmptyTreeOffersAddToolPathWherverTheClickIs) {
    ToolPathTree empty;
    empty.resize(300, 200);
    empty.show();
    empty.setCallback(&callback);
    choice = "Add Toolpath";
    rightClick(treeViewOf(empty), QPoint(3, 3));
    rightClick(treeViewOf(empty), QPoint(250, 150));
    EXPECT_THAT(shownMenus, ElementsAre(QStringList{"Add Toolpath"}, QStringList{"Add Toolpath"}));
    EXPECT_THAT(callback.calls, ElementsAre("addToolPath()", "addToolPath()"));
}

TEST_F(MenuTest, ChoicesReachTheAddInWithTheNameOfTheCurrentItem) {
    addSegments();
    const struct {
        // Row of the segment below the toolpath, or -1 for the toolpath itself. For example, {1,
        // "Edit"} clicks Seg2 and expects its name in the call.
        int segment;
        const char* choice;
        const char* call;
    } cases[] = {
        {-1, "Add 2D Segment", "addSegment()"},  {-1, "Edit", "changeToolPath()"},
        {-1, "Remove", "removeItem(Toolpath1)"}, {1, "Edit", "changeSegment(Seg2)"},
        {1, "Remove", "removeItem(Seg2)"},
    };
    for (const auto& c : cases) {
        // Cleared in each round, so that ElementsAre sees just the call of this case.
        callback.calls.clear();
        choice = c.choice;
        rightClickOn(c.segment < 0 ? at(0) : at(c.segment, at(0)));
        EXPECT_THAT(callback.calls, ElementsAre(c.call)) << c.choice;
    }
    // Choosing Remove tells the callback but takes nothing out of the tree: both segments are
    // still there after all five choices.
    EXPECT_EQ(view.model()->rowCount(at(0)), 2);
}

// The size of 1 at the end counts the second click alone, which also proves that the click made
// while disabled was not queued and shown later.
TEST_F(MenuTest, WhileDisabledNoMenuOpensAndAfterwardsMenusWorkAgain) {
    tree.setDisableTree(true);
    rightClickOn(at(0));
    EXPECT_THAT(shownMenus, IsEmpty());
    tree.setDisableTree(false);
    rightClickOn(at(0));
    EXPECT_EQ(shownMenus.size(), 1);
}

TEST_F(MenuTest, AnItemOfNoKnownTypeOpensNoMenu) {
    // insertRow creates an item that is neither toolpath nor segment, at row 1 beside Toolpath1.
    // It gets a name so that it differs from the known items in type only.
    view.model()->insertRow(1);
    view.model()->setData(at(1), "Stray");
    rightClickOn(at(1));
    EXPECT_THAT(shownMenus, IsEmpty());
}

TEST_F(MenuTest, ExceptionsOfTheAddInStayInsideTheMenu) {
    addSegments();
    // Throws out of every callback call. Qt does not support exceptions passing through its event
    // delivery, so the control has to catch them before they reach sendEvent.
    callback.during = [] { throw Utils::Failed("Page already open"); };
    for (const char* menuChoice : {"Add 2D Segment", "Edit", "Remove"}) {
        choice = menuChoice;
        EXPECT_NO_THROW(rightClickOn(at(0))) << menuChoice;
    }
    choice = "Add Toolpath";
    tree.updateModel(nullptr);
    view.setCurrentIndex(at(0));
    // Add Toolpath belongs to the menu of an empty tree, so the toolpath is removed before the
    // last click.
    tree.removeItemFromTree();
    EXPECT_NO_THROW(rightClick(view, QPoint(10, 10)));
    // The list proves that each choice did reach the callback, so the absence of an exception is
    // not just the absence of a call.
    EXPECT_THAT(callback.calls, ElementsAre("addSegment()", "changeToolPath()",
                                            "removeItem(Toolpath1)", "addToolPath()"));
}

TEST(ModalMenu, TheModulesControlRunsTheMenuModallyAndCallsTheChosenSlotBeforeReturning) {
    CComPtr<IDispatch> control = ServerModule::loaded().createControl();
    QWidget& widget = newestControlWidget();
    RecordingCallback callback;
    VARIANT argument = interfacePointer(&callback);
    ASSERT_EQ(invoke(*control, ToolPathTreeDispatchId::setCallback, {argument}), S_OK);
    widget.resize(300, 200);
    widget.show();
    QStringList shown;
    // Has to be queued before the right-click, because that call blocks in the menu's own event
    // loop, and this timer fires inside that loop. Capturing shown by reference works since the
    // test body is still waiting there. If no popup is active, the assertion leaves just the
    // lambda and shown stays empty.
    QTimer::singleShot(0, [&shown] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        shown = actionTexts(*menu);
        menu->actions().front()->trigger();
        // Triggering an action from code does not dismiss the popup; closing it ends the modal
        // loop and lets rightClick return.
        menu->close();
    });
    rightClick(treeViewOf(widget), QPoint(20, 20));
    EXPECT_THAT(shown, ElementsAre("Add Toolpath"));
    EXPECT_THAT(callback.calls, ElementsAre("addToolPath()"));
}

} // namespace
