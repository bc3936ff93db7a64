// The right-click a session and the tests share, on a tree of the test's own whose menu shows
// one entry disabled.
#include "ThrownText.h"

#include "session/ActionRefused.h"
#include "session/ContextMenu.h"

#include <QApplication>
#include <QMenu>
#include <QStandardItemModel>
#include <QTreeView>

#include <gtest/gtest.h>

using swhost::session::ActionRefused;
using swhost::session::chooseFromContextMenu;
using swhost::session::contextMenuEntries;

namespace {

// Qt allows one application object per process, so the tests share this one. QApplication keeps
// references to argc and argv for as long as it lives, hence they are static as well.
QApplication& application() {
    static int argc = 1;
    static char name[] = "session_tests";
    static char* argv[] = {name, nullptr};
    static QApplication made(argc, argv);
    return made;
}

// One item, "Plate", whose menu offers Edit and a disabled Remove; the empty space has none.
class ContextMenu : public ::testing::Test {
protected:
    void SetUp() override {
        model.appendRow(new QStandardItem("Plate"));
        view.setModel(&model);
        // The view emits customContextMenuRequested only under this policy.
        view.setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(&view, &QWidget::customContextMenuRequested, [this](const QPoint& at) {
            if (!view.indexAt(at).isValid()) {
                return;
            }
            QMenu menu;
            QObject::connect(menu.addAction("Edit"), &QAction::triggered,
                             [this] { ran += "Edit"; });
            QAction* remove = menu.addAction("Remove");
            remove->setEnabled(false);
            // Connected although the entry is disabled, so that a wrongly triggered Remove would
            // show up in ran.
            QObject::connect(remove, &QAction::triggered, [this] { ran += "Remove"; });
            // exec waits in an event loop of its own until the menu closes, so the menu can live
            // on the stack. The position is relative to the viewport and has to be mapped from
            // there.
            menu.exec(view.viewport()->mapToGlobal(at));
        });
        // The view needs a size and a pass of the event loop before the item has a place that can
        // be clicked.
        view.resize(280, 240);
        view.show();
        QApplication::processEvents();
    }

    // Widgets need the application first.
    QApplication& app = application();
    // Declared before view and so destroyed after it.
    QStandardItemModel model;
    QTreeView view;
    std::string ran;
};

} // namespace

TEST_F(ContextMenu, OnlyAnEnabledEntryIsChosen) {
    const QModelIndex plate = model.index(0, 0);
    // The answer lists what the menu offers, the disabled entry included. A second run of Edit
    // would make ran "EditEdit".
    EXPECT_EQ(chooseFromContextMenu(view, plate, "Edit"), (QStringList{"Edit", "Remove"}));
    EXPECT_EQ(ran, "Edit");

    EXPECT_EQ(TestSupport::thrownText<ActionRefused>(
                  [&] { chooseFromContextMenu(view, plate, "Remove"); }),
              "the context menu has no entry Remove (it offers Edit, Remove)");
    EXPECT_EQ(ran, "Edit") << "a disabled entry does not run";
}

TEST_F(ContextMenu, ARightClickThatOpensNoMenuIsRefused) {
    // An invalid index stands for the empty space below the item, where no menu opens and the list
    // is empty.
    EXPECT_EQ(contextMenuEntries(view, QModelIndex()), QStringList{});
    EXPECT_EQ(
        TestSupport::thrownText<ActionRefused>([&] { chooseFromContextMenu(view, {}, "Edit"); }),
        "no context menu opens on the tree's empty space");
    // Reading the entries chooses none of them, so ran stays empty.
    EXPECT_EQ(contextMenuEntries(view, model.index(0, 0)), (QStringList{"Edit", "Remove"}));
    EXPECT_EQ(ran, "");
}
