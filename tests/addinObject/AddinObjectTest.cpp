#include "AddinObjectFixture.h"

#include "FileBytes.h"
#include "TestData.h"

#include "files/DocumentFile.h"

#include <gtest/gtest.h>

namespace AddinObjectTest {

namespace {

using AddinObject = AddinObjectFixture;

TEST_F(AddinObject, ConnectBuildsTheFlyoutWithBothExportItemsAndOneTabPerDocumentType) {
    ASSERT_TRUE(connect());

    const swhost::ui::FlyoutGroup* flyout = commands().flyout(1);
    ASSERT_NE(flyout, nullptr);
    EXPECT_EQ(flyout->settings().title, u"Export Toolpath");
    EXPECT_EQ(flyout->settings().callback, u"toolPathExportCallback");
    EXPECT_EQ(flyout->settings().enableCallback, u"toolPathExportEnableCallback");
    for (const auto& image : flyout->settings().images) {
        EXPECT_FALSE(image.empty());
    }
    ASSERT_EQ(flyout->items().size(), 2u);
    EXPECT_EQ(flyout->items()[0].name, u"One .nc file for all segments");
    EXPECT_EQ(flyout->items()[0].callback, u"exportToolPathToNC");
    EXPECT_EQ(flyout->items()[1].name, u"One .nc file for each segment");
    EXPECT_EQ(flyout->items()[1].callback, u"exportToolPathSegmentsToNC");

    for (const LONG documentType : {1, 2}) {
        const auto tabs = commands().tabs(documentType);
        ASSERT_EQ(tabs.size(), 1u) << documentType;
        EXPECT_EQ(tabs[0]->name(), u"VQ Toolpath Generator");
        ASSERT_EQ(tabs[0]->boxes().size(), 1u);
        EXPECT_EQ(tabs[0]->boxes()[0]->commands(),
                  (std::vector<std::pair<LONG, LONG>>{{flyout->commandId(), 0x24}}));
    }
}

TEST_F(AddinObject, DisconnectRemovesTheFlyoutAndReconnectingKeepsOneTabPerType) {
    ASSERT_TRUE(connect());
    EXPECT_FALSE(disconnect()) << "the host is always told false";
    EXPECT_EQ(commands().flyout(1), nullptr);
    EXPECT_EQ(commands().tabs(1).size(), 1u) << "the tabs stay";

    ASSERT_TRUE(connect());
    EXPECT_NE(commands().flyout(1), nullptr);
    EXPECT_EQ(commands().tabs(1).size(), 1u);
    EXPECT_EQ(commands().tabs(2).size(), 1u);
    EXPECT_FALSE(disconnect());
}

TEST_F(AddinObject, AnObjectThatIsNoApplicationFailsTheConnectWithoutUi) {
    swhost::Document* document = open("storage/part.json");
    VARIANT_BOOL connected = VARIANT_TRUE;
    EXPECT_EQ(addin->ConnectToSW(document, cookie, &connected), S_OK);
    EXPECT_EQ(connected, VARIANT_FALSE);
    EXPECT_EQ(commands().flyout(1), nullptr);
    EXPECT_FALSE(disconnect());
}

TEST_F(AddinObject, EnableCallbackAnswersOneOnlyForAnActivePartWithSegments) {
    EXPECT_EQ(enabled(), 0) << "not connected";
    ASSERT_TRUE(connect());
    EXPECT_EQ(enabled(), 0) << "no document";
    open("storage/part.json");
    EXPECT_EQ(enabled(), 0) << "a document loaded while connected has no toolpath";
    EXPECT_FALSE(disconnect());

    openPartWithToolPath();
    ASSERT_TRUE(connect());
    EXPECT_EQ(enabled(), 1);
    EXPECT_TRUE(commands().isEnabled(commands().flyout(1)->items()[0]));
    EXPECT_FALSE(disconnect());
}

// Whether the loaded document's stored toolpath reaches a project depends on which event the
// host fires first.
TEST_F(AddinObject, ADocumentLoadedWhileConnectedReadsItsToolPathWhenItsProjectComesFirst) {
    ASSERT_TRUE(connect());
    const std::string bytes =
        TestSupport::readBytes(TestSupport::testData("storage/toolpath-two-segments.stream"));
    const auto withToolPath = [&](const std::string& name) {
        auto model = swhost::files::loadDocument(TestSupport::testData("storage/part.json"));
        model->storage["ToolPathPluginStorage"].assign(bytes.begin(), bytes.end());
        swhost::files::saveDocument(*model, folder.file(name));
        return folder.file(name);
    };

    application->setOpenEvents(swhost::Application::OpenEvents::StorageFirst);
    application->open(withToolPath("first.json"));
    EXPECT_EQ(enabled(), 0) << "the storage was read before the project existed";

    application->setOpenEvents(swhost::Application::OpenEvents::ApplicationFirst);
    application->open(withToolPath("second.json"));
    EXPECT_EQ(enabled(), 1);
}

} // namespace

} // namespace AddinObjectTest
