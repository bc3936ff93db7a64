// The storage part (coordinate system 2, sketches 10 and 20 with the point 21) open in the
// simulated host, its document object, and the real tree control registered into a registry
// file so that the host loads it for a tab by class id. The control's widget is found and
// shown, and its context menus are answered as a user would.
#pragma once

#include "HostApplication.h"
#include "PublishedApplication.h"
#include "TempFolder.h"

#include "addin/ToolPathTreeTab.h"
#include "swImplementation/Document.h"
#include "ui/PropertyPage.h"

#include <atl/ComPtr.h>
#include <sldworks/SldWorks.h>

#include <QModelIndex>
#include <QSet>
#include <QStringList>
#include <QTreeView>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace TreeTabTest {

class TreeTabFixture : public TestSupport::HostApplication {
protected:
    void SetUp() override;
    void TearDown() override;

    // The tree control's widgets now alive.
    static QSet<QWidget*> controlWidgets();
    // The view of the one control made since `before`, shown at a usable size.
    static QTreeView* newControlView(const QSet<QWidget*>& before);

    // Right-clicks the item, or an empty place for an invalid index, and chooses the menu's
    // entry; answers the entries the menu offered.
    QStringList choose(const QModelIndex& item, const QString& entry);
    // The toolpath of that name with segments of these names on the sketch Triangle (10), at
    // speeds 0.05, 0.06, ..., made
    // through the controllers into the document and the control, as the pages make them.
    void addToolPath(IDispatch* tree, const std::string& name,
                     const std::vector<std::string>& segments);
    QStringList names(const QModelIndex& parent = QModelIndex()) const;
    QModelIndex item(int row, const QModelIndex& parent = QModelIndex()) const;

    swhost::ui::PropertyPage* openPage() const { return hostDocument->state().pages().openPage(); }
    // The text of the open page's name box (control 0 of both pages); empty with no page open.
    com::WString openPageName() const;

    TestSupport::TempFolder folder;
    swhost::Document* hostDocument = open("storage/part.json");
    // Published as the connected add-in has it: the segment page computes paths.
    TestSupport::PublishedApplication published{application};
    SolidWorksImplementation::Document document{CComPtr<SldWorks::IModelDoc2>(hostDocument)};
    QTreeView* view = nullptr;
};

// The add-in's tree tab over that control, following the document's toolpath as a project
// wires them. The test makes the tab with makeTab; its icon goes into `icons`.
class FollowingTabFixture : public TreeTabFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void makeTab();
    CComPtr<SldWorks::ISldWorks> hostApplication() const {
        return CComPtr<SldWorks::ISldWorks>(application.p);
    }
    // The tab's control as the add-in's tree interface, held by the tab.
    IDispatch* tabControl() const;

    TestSupport::TempFolder icons;
    std::unique_ptr<ToolPathTreeTab> tab;
};

} // namespace TreeTabTest
