// The tree tab against the simulated host with the real tree control: the tab as it is made,
// the tree's menus opening the pages and removing items, the failures of each step of making
// it, and its teardown.
#include "TreeTabFixture.h"

#include "FileBytes.h"

#include "addin/IToolPathTree.h"
#include "addin/ToolPathTreeTab.h"
#include "core/FaultTable.h"
#include "objects/FeatureManagerTab.h"
#include "objects/ModelViewManager.h"

#include <atl/Module.h>
#include <com/Registry.h>
#include <win/TemporaryFiles.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

// Its lock count has to be back at 0 once a tab has failed or been taken down, which shows that
// nothing still holds the module.
extern ATL::CAtlModule testModule;

using namespace TreeTabTest;
using swhost::Fault;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class ToolPathTreeTabTest : public FollowingTabFixture {
protected:
    // The text of the failure that making the tab ends with.
    std::string failureMakingTab() {
        try {
            // When the constructor throws, nothing is assigned and `tab` keeps its former value,
            // null in the tests here. Unlike makeTab, this does not set `view`.
            tab = std::make_unique<ToolPathTreeTab>(0, hostApplication(), &document,
                                                    CComPtr<SldWorks::IModelDoc2>(hostDocument));
        } catch (const std::exception& failure) {
            return failure.what();
        }
        return "made";
    }

    swhost::ModelViewManager& tabs() const { return hostDocument->modelViewManager(); }
    std::vector<std::string> iconFiles() const {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(icons.path())) {
            files.push_back(entry.path().string());
        }
        return files;
    }
    static int count(const std::vector<std::string>& changes, const std::string& kind) {
        return static_cast<int>(std::count_if(changes.begin(), changes.end(), [&](const auto& c) {
            // Tests for a prefix: rfind from position 0 can match only at the start. The colon
            // keeps a longer kind that begins with the same letters from being counted.
            return c.rfind(kind + ":", 0) == 0;
        }));
    }
};

TEST_F(ToolPathTreeTabTest, TheTabHostsTheControlWithItsTitleAndIconAndBothPagesBeforeEither) {
    // Taken before the tab is made, so the pages counted below are the ones that making it added.
    const auto before = session().ledger.snapshot();
    makeTab();
    ASSERT_EQ(tabs().openTabs().size(), 1u);
    const swhost::TabRequest& request = tabs().openTabs().front()->request();
    EXPECT_EQ(request.title, "Toolpath Tree");
    EXPECT_EQ(request.classId, "{417A4149-8965-460F-B72D-C0A654559B5A}");
    EXPECT_EQ(request.licenseKey, "");
    EXPECT_EQ(request.pane, 0);
    EXPECT_TRUE(request.bitmapFileExisted);
    // The folder holds exactly one file, the one named in the request, and it is still there after
    // the tab has been made.
    EXPECT_THAT(iconFiles(), ElementsAre(request.bitmapFile));
    const std::string icon = TestSupport::readBytes(request.bitmapFile);
    // In a BMP file the width lies in bytes 18 to 21 and the height in 22 to 25, low byte first,
    // so 26 bytes are the least that both can be read from. A low byte of 16 in each stands for a
    // 16 by 16 icon.
    ASSERT_GE(icon.size(), 26u);
    EXPECT_EQ(icon.substr(0, 2), "BM");
    EXPECT_EQ(icon[18], 16);
    EXPECT_EQ(icon[22], 16);
    EXPECT_EQ(hostDocument->splitterPosition(), 0.0);
    EXPECT_EQ(count(session().ledger.changesSince(before), "PropertyPage"), 2);
    EXPECT_EQ(openPage(), nullptr);
}

TEST_F(ToolPathTreeTabTest, TheMenusOpenThePagesAndTheConfirmedToolpathReachesTheTree) {
    makeTab();
    EXPECT_THAT(choose(QModelIndex(), "Add Toolpath"), ElementsAre("Add Toolpath"));
    ASSERT_NE(openPage(), nullptr);
    // The tree is disabled while a page is open and enabled again once the page has closed, as
    // checked after OK.
    EXPECT_FALSE(view->isEnabled());
    openPage()->typeText(0, u"Path");
    EXPECT_EQ(openPage()->pressOK(), S_OK);
    ASSERT_NE(document.getToolPath(), nullptr);
    EXPECT_EQ(document.getToolPath()->getNameString(), "Path");
    EXPECT_THAT(names(), ElementsAre("Path"));
    EXPECT_TRUE(view->isEnabled());

    const struct {
        const char* choice;
        com::WString shownName;
    } cases[] = {{"Add 2D Segment", u""}, {"Edit", u"Path"}};
    for (const auto& c : cases) {
        EXPECT_THAT(choose(item(0), c.choice), ElementsAre("Add 2D Segment", "Edit", "Remove"));
        ASSERT_NE(openPage(), nullptr) << c.choice;
        EXPECT_EQ(openPageName(), c.shownName) << c.choice;
        // Leaves no page open, so the next choice can show its own.
        openPage()->pressCancel();
    }
}

TEST_F(ToolPathTreeTabTest, EditingASegmentFromItsMenuOpensTheSegmentPage) {
    makeTab();
    addToolPath(tabControl(), "Path", {"A", "B"});
    // Row 1 below the toolpath is "B". A segment's menu lacks the "Add 2D Segment" entry that the
    // toolpath's menu offers.
    EXPECT_THAT(choose(item(1, item(0)), "Edit"), ElementsAre("Edit", "Remove"));
    EXPECT_EQ(openPageName(), u"B");
}

TEST_F(ToolPathTreeTabTest, RemovingFromTheMenusTakesItemsOutOfTheModelAndTheTree) {
    makeTab();
    addToolPath(tabControl(), "Path", {"A", "B"});
    // Chooses on the segment "A" in row 0. "B" then moves up into that row, and the next Remove is
    // chosen on the toolpath itself.
    choose(item(0, item(0)), "Remove");
    EXPECT_EQ(document.getToolPath()->getSegmentCount(), 1u);
    EXPECT_THAT(names(item(0)), ElementsAre("B"));

    choose(item(0), "Remove");
    EXPECT_EQ(document.getToolPath(), nullptr);
    EXPECT_THAT(names(), IsEmpty());
    EXPECT_THAT(choose(QModelIndex(), ""), ElementsAre("Add Toolpath"));
}

TEST_F(ToolPathTreeTabTest, ShowingTheToolpathFillsTheTreeFromTheModel) {
    makeTab();
    // Without a toolpath this must do nothing rather than fail.
    tab->showToolPath();
    EXPECT_THAT(names(), IsEmpty());
    addToolPath(tabControl(), "Path", {"A", "B"});
    // The controllers have already put the toolpath into the tree, so this call shows that the
    // tree is refilled: "Path" must appear once, not twice.
    tab->showToolPath();
    tab->updateView();
    EXPECT_THAT(names(), ElementsAre("Path"));
    EXPECT_THAT(names(item(0)), ElementsAre("A", "B"));
}

TEST_F(ToolPathTreeTabTest, EachFailingStepEndsMakingTheTabWithItsTextAndLeavesNothingBehind) {
    const struct {
        const char* member;
        Fault fault;
        std::string text;
    } cases[] = {
        {"IModelDoc2::get_ModelViewManager", Fault::failure(E_FAIL), "Failed to get model view."},
        {"IModelDoc2::get_ModelViewManager", Fault::nullObject(), "Failed to get model view."},
        {"IModelViewManager::CreateFeatureMgrControl2", Fault::failure(E_FAIL),
         "Failed to create tree tab. error code : -2147467259"},
        {"IModelDoc2::put_FeatureManagerSplitterPosition", Fault::failure(E_FAIL),
         "Failed to put feature manager splitter position error code : -2147467259"},
        {"IFeatMgrView::GetControl", Fault::failure(S_FALSE), "Failed to create tree tab."},
        {"ISldWorks::CreatePropertyManagerPage", Fault::failure(E_FAIL),
         "Can't create Property Manager Page with SolidWorks errors = 0 error code : -2147467259"},
        {"IModelViewManager::CreateFeatureMgrControl2", Fault::nullObject(),
         "Failed to create tree tab. error code : 0"},
    };
    for (const auto& c : cases) {
        // A fault acts once. The third case gets past get_ModelViewManager, which the first two
        // made fail, so each text belongs to the fault just injected.
        session().faults.inject(c.member, c.fault);
        EXPECT_EQ(failureMakingTab(), c.text) << c.member;
        // Steps after CreateFeatureMgrControl2 fail when the host already has a tab, so the
        // constructor has to remove that tab and its icon file before the exception leaves it.
        EXPECT_THAT(tabs().openTabs(), IsEmpty()) << c.member;
        EXPECT_THAT(iconFiles(), IsEmpty()) << c.member;
        EXPECT_EQ(testModule.GetLockCount(), 0) << c.member;
    }
}

TEST_F(ToolPathTreeTabTest, AnUnregisteredControlFailsTheTab) {
    // Replaces the registry file, in which SetUp registered the control, with one in memory that
    // does not know the class. The code expected is REGDB_E_CLASSNOTREG, 0x80040154.
    com::registry::useMemory();
    EXPECT_EQ(failureMakingTab(), "Failed to create tree tab. error code : -2147221164");
}

TEST_F(ToolPathTreeTabTest, TakingTheTabDownDeletesItsViewPagesCallbacksAndIcon) {
    const auto before = session().ledger.snapshot();
    makeTab();
    addToolPath(tabControl(), "Path", {"A"});
    // Opens and closes a page first, so the teardown also covers a page that has been used.
    choose(item(0), "Edit");
    openPage()->pressCancel();
    tab.reset();
    // tabs() keeps deleted tabs as well, unlike openTabs(), so the entry can still be asked
    // whether it was deleted.
    ASSERT_EQ(tabs().tabs().size(), 1u);
    EXPECT_TRUE(tabs().tabs().front()->deleted());
    EXPECT_EQ(tabs().tabs().front()->control(), nullptr);
    EXPECT_THAT(iconFiles(), IsEmpty());
    EXPECT_EQ(testModule.GetLockCount(), 0);
    // The ledger is compared with its state before the tab was made, so 0 means that both pages
    // made with the tab are gone again.
    EXPECT_EQ(count(session().ledger.changesSince(before), "PropertyPage"), 0);
}

TEST_F(ToolPathTreeTabTest, ATabWhoseDocumentClosedGoesQuietly) {
    makeTab();
    application->close(hostDocument);
    // The host has already closed the document here, so the destructor must cope with a tab it can
    // no longer delete normally and still remove its icon file.
    EXPECT_NO_THROW(tab.reset());
    EXPECT_THAT(iconFiles(), IsEmpty());
}

} // namespace
