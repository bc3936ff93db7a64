/*
 * Prepares a registry in which the host finds the tree control, and drives that control through
 * its Qt widget. The view found by newControlView is kept in `view`, and choose, item, names and
 * addToolPath all work on it, so a control must have been made and its view stored before they are
 * called. FollowingTabFixture adds the tab and forwards the document's toolpath changes to it.
 * Those callbacks use `tab` unchecked, so makeTab has to come before the first change of the
 * toolpath.
 */
#include "TreeTabFixture.h"

#include "ServerRegistration.h"

#include "addin/IToolPathTree.h"
#include "objects/FeatureManagerTab.h"
#include "objects/ModelViewManager.h"
#include "session/ContextMenu.h"
#include "ui/AddSegmentController.h"
#include "ui/AddToolPathController.h"
#include "ui/PageControl.h"

#include <com/Registry.h>
#include <win/TemporaryFiles.h>

#include <QApplication>

#include <stdexcept>

namespace TreeTabTest {

void TreeTabFixture::SetUp() {
    // Has to precede the registration, which then writes into this file in the test's own folder.
    com::registry::useFile(folder.file("registry.txt"));
    TestSupport::registerServer(PATH_TREE_VIEW_MODULE);
}

void TreeTabFixture::TearDown() {
    com::registry::useMemory();
}

QSet<QWidget*> TreeTabFixture::controlWidgets() {
    QSet<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Compares the class name from the meta-object, so the control's C++ type is not needed
        // here.
        if (qstrcmp(widget->metaObject()->className(), "ToolPathTree") == 0) {
            found.insert(widget);
        }
    }
    return found;
}

QTreeView* TreeTabFixture::newControlView(const QSet<QWidget*>& before) {
    const QSet<QWidget*> made = controlWidgets() - before;
    // Neither zero nor several new widgets can be assigned to the control just made, so both end
    // the test with an exception.
    if (made.size() != 1) {
        throw std::runtime_error("no single new tree control");
    }
    QWidget* widget = *made.begin();
    widget->resize(300, 200);
    widget->show();
    // Lets Qt handle the pending show and resize events before a test clicks on items.
    QApplication::processEvents();
    auto* found = widget->findChild<QTreeView*>();
    if (!found) {
        throw std::runtime_error("tree control without a view");
    }
    return found;
}

QStringList TreeTabFixture::choose(const QModelIndex& target, const QString& entry) {
    // An empty entry only reads the menu and chooses nothing.
    return entry.isEmpty()
               ? swhost::session::contextMenuEntries(*view, target)
               : swhost::session::chooseFromContextMenu(*view, target, entry.toStdString());
}

void TreeTabFixture::addToolPath(IDispatch* tree, const std::string& name,
                                 const std::vector<std::string>& segments) {
    const std::shared_ptr<SolidWorksImplementation::SketchItem> triangle(
        document.createSketch(hostDocument->object({10})));
    // apply answers an empty text on success. A failed ASSERT leaves only this helper, and the
    // calling test goes on.
    ASSERT_EQ(AddToolPathController(&document, tree)
                  .apply(ToolPathValues{name, 0.04, 0.03, 0.06, 0.002, 0.2, 1e-4, nullptr}),
              "");
    view->setCurrentIndex(item(0));
    AddSegmentController adding(&document, tree);
    double speed = 0.05;
    for (const std::string& segment : segments) {
        ASSERT_EQ(adding.apply(SegmentValues{segment, speed, false, true, triangle, nullptr}), "");
        speed += 0.01;
    }
}

QStringList TreeTabFixture::names(const QModelIndex& parent) const {
    QStringList result;
    for (int row = 0; row < view->model()->rowCount(parent); ++row) {
        result.append(item(row, parent).data().toString());
    }
    return result;
}

QModelIndex TreeTabFixture::item(int row, const QModelIndex& parent) const {
    return view->model()->index(row, 0, parent);
}

com::WString TreeTabFixture::openPageName() const {
    swhost::ui::PropertyPage* page = openPage();
    return page ? page->control(0)->text() : com::WString();
}

void FollowingTabFixture::SetUp() {
    TreeTabFixture::SetUp();
    win::test::setTemporaryFolder(icons.path());
    // The lambda looks up `tab` when it is called, so it serves a tab made after this point.
    document.setToolPathChangedCallback(
        [this](ToolPathModel::ToolPath* toolPath) { tab->resetToolPath(toolPath); });
    document.setToolPathUpdatedCallback([this] { tab->updateView(); });
}

void FollowingTabFixture::TearDown() {
    // The tab goes first, while the icon folder, the registry file and the document it uses are
    // still in place.
    tab.reset();
    win::test::setTemporaryFolder("");
    TreeTabFixture::TearDown();
}

void FollowingTabFixture::makeTab() {
    const QSet<QWidget*> before = controlWidgets();
    tab = std::make_unique<ToolPathTreeTab>(0, hostApplication(), &document,
                                            CComPtr<SldWorks::IModelDoc2>(hostDocument));
    view = newControlView(before);
}

IDispatch* FollowingTabFixture::tabControl() const {
    IToolPathTree* tree = nullptr;
    hostDocument->modelViewManager().openTabs().back()->control()->QueryInterface(
        com::iidOf<IToolPathTree>(), reinterpret_cast<void**>(&tree));
    // Gives back the reference that QueryInterface added. The pointer returned is borrowed and is
    // valid only as long as the newest open tab keeps its control.
    tree->Release();
    return tree;
}

} // namespace TreeTabTest
