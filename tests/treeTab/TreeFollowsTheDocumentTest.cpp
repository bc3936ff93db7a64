// The tree tab following the document's toolpath as a project wires them, with the real tree
// control: loads that leave no toolpath, a damaged stream among them, and names beyond the
// Basic Multilingual Plane typed into a page or stored by older versions.
#include "TreeTabFixture.h"

#include "ShowsResource.h"
#include "StoredStreams.h"

#include "addin/IToolPathTree.h"
#include "addin/ToolPathTreeTab.h"
#include "model/Editing.h"
#include "objects/FeatureManagerTab.h"
#include "objects/ModelViewManager.h"

#include <win/TemporaryFiles.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace TreeTabTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TestSupport::showsResource;

namespace {

const std::string storageName = "ToolPathPluginStorage";
// U+1F600, as the tree and the host spell it, and as older versions stored it.
const std::string grinning = "\xF0\x9F\x98\x80";
const std::string grinningInSixBytes = "\xED\xA0\xBD\xED\xB8\x80";
const QString grinningShown = QString::fromUtf16(u"\U0001F600");

class TreeFollowsTheDocumentTest : public FollowingTabFixture {
protected:
    void SetUp() override {
        FollowingTabFixture::SetUp();
        makeTab();
    }

    std::string stored() const {
        const auto& bytes = hostDocument->model().storage.at(storageName);
        return std::string(bytes.begin(), bytes.end());
    }
    void store(const std::string& bytes) {
        hostDocument->model().storage[storageName].assign(bytes.begin(), bytes.end());
    }
    // As a project loads the document's toolpath at a storage event or a reload.
    void loadAndShow() {
        document.loadToolPath();
        tab->showToolPath();
        document.notifyToolPathUpdated();
    }
    // Draws every item, each icon asking the toolpath handed over last.
    void repaint() {
        view->expandAll();
        view->window()->grab();
    }
    QVariant iconOf(const QModelIndex& index) const { return index.data(Qt::DecorationRole); }
};

// A stream saved without a toolpath, and one damaged after the held toolpath was deleted.
TEST_F(TreeFollowsTheDocumentTest, ALoadThatLeavesNoToolpathEmptiesTheTreeBeforeTheNextRepaint) {
    document.saveToolPath();
    const std::string savedWithoutToolPath = stored();
    for (const std::string& leavingNone :
         {savedWithoutToolPath, goldenStream().substr(0, behindArchiveHeader + 12)}) {
        store(goldenStream());
        loadAndShow();
        ASSERT_THAT(names(item(0)), ElementsAre("A", "B"));
        repaint();

        store(leavingNone);
        loadAndShow();
        ASSERT_EQ(document.getToolPath(), nullptr);
        repaint();
        EXPECT_THAT(names(), IsEmpty());
        EXPECT_THAT(choose(QModelIndex(), ""), ElementsAre("Add Toolpath"));
    }
}

TEST_F(TreeFollowsTheDocumentTest, ASegmentNamedBeyondSixteenBitsOnItsPageIsShownIconedAndRemoved) {
    addToolPath(tabControl(), "Path", {"A", "B"});
    choose(item(0, item(0)), "Edit");
    ASSERT_NE(openPage(), nullptr);
    openPage()->typeText(0, u"\U0001F600");
    ASSERT_EQ(openPage()->pressOK(), S_OK);
    ASSERT_EQ(document.getToolPath()->getSegments()[0].getName(), grinning);
    EXPECT_THAT(names(item(0)), ElementsAre(grinningShown, "B"));

    document.notifyToolPathUpdated();
    EXPECT_TRUE(showsResource(iconOf(item(0, item(0))), ":/icons/toolpath.png"));
    swhost::model::setSuppressed(hostDocument->model(), 10, true);
    document.notifyToolPathUpdated();
    EXPECT_TRUE(showsResource(iconOf(item(0, item(0))), ":/icons/Invalid.png"));

    choose(item(0, item(0)), "Remove");
    EXPECT_EQ(document.getToolPath()->getSegmentCount(), 1u);
    EXPECT_THAT(names(item(0)), ElementsAre("B"));
}

TEST_F(TreeFollowsTheDocumentTest, AToolpathNamedBeyondSixteenBitsOnItsPageIsRemovedByItsName) {
    choose(QModelIndex(), "Add Toolpath");
    ASSERT_NE(openPage(), nullptr);
    openPage()->typeText(0, u"\U0001F600");
    ASSERT_EQ(openPage()->pressOK(), S_OK);
    EXPECT_EQ(document.getToolPath()->getNameString(), grinning);
    EXPECT_THAT(names(), ElementsAre(grinningShown));

    choose(item(0), "Remove");
    EXPECT_EQ(document.getToolPath(), nullptr);
    EXPECT_THAT(names(), IsEmpty());
}

TEST_F(TreeFollowsTheDocumentTest, NamesStoredInSixBytesAreShownRemovedAndSavedInFour) {
    std::string older = goldenStream();
    const std::string segmentA = " 1 A ";
    older.replace(older.find(segmentA), segmentA.size(), " 6 " + grinningInSixBytes + " ");
    store(older);
    loadAndShow();
    EXPECT_THAT(names(item(0)), ElementsAre(grinningShown, "B"));
    swhost::model::setSuppressed(hostDocument->model(), 10, true);
    document.notifyToolPathUpdated();
    EXPECT_TRUE(showsResource(iconOf(item(0, item(0))), ":/icons/Invalid.png"));

    document.saveToolPath();
    EXPECT_NE(stored().find(" 4 " + grinning + " "), std::string::npos);
    EXPECT_EQ(stored().find(grinningInSixBytes), std::string::npos);

    choose(item(0, item(0)), "Remove");
    EXPECT_EQ(document.getToolPath()->getSegmentCount(), 1u);
    EXPECT_THAT(names(item(0)), ElementsAre("B"));
}

} // namespace
