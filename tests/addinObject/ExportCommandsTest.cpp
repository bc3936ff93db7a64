#include "AddinObjectFixture.h"

#include "desktop/FolderDialogs.h"

#include "FileBytes.h"
#include "TestData.h"

#include <win/DesktopJournal.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace AddinObjectTest {

namespace {

using swhost::desktop::DialogOutcome;

class ExportCommands : public AddinObjectFixture {
protected:
    void SetUp() override {
        AddinObjectFixture::SetUp();
        openPartWithToolPath();
        ASSERT_TRUE(connect());
        std::filesystem::create_directory(output);
    }

    HRESULT run(const char16_t* command) { return commands().invoke(command); }
    std::set<std::string> written() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(output)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }
    std::vector<std::pair<com::WString, com::WString>> boxes() const {
        std::vector<std::pair<com::WString, com::WString>> shown;
        for (const auto& box : win::desktopJournal().messageBoxes) {
            EXPECT_EQ(box.style, 0u);
            shown.emplace_back(box.text.value_or(u""), box.caption.value_or(u""));
        }
        return shown;
    }

    swhost::desktop::FolderDialogs dialogs;
    const std::string output = folder.file("output");
};

TEST_F(ExportCommands, BothCommandsWriteIntoTheChosenFolderAndReportSuccess) {
    dialogs.script(DialogOutcome::folder(output));
    EXPECT_EQ(run(u"exportToolPathToNC"), S_OK);
    EXPECT_EQ(written(), (std::set<std::string>{"Toolpath.nc"}));
    EXPECT_EQ(boxes(), (decltype(boxes()){{u"Toolpath successfully exported", u"Information"}}));
    ASSERT_EQ(dialogs.journal().size(), 1u);
    EXPECT_EQ(dialogs.journal()[0].optionsSet, (std::vector<FILEOPENDIALOGOPTIONS>{0x20}));

    std::filesystem::remove_all(output);
    std::filesystem::create_directory(output);
    win::desktopJournal().clear();
    EXPECT_EQ(run(u"exportToolPathSegmentsToNC"), S_OK);
    // The success box shows B was left out: its sketch gives no path points here.
    EXPECT_EQ(written(), (std::set<std::string>{"Toolpath_A.nc"}));
    EXPECT_EQ(boxes(), (decltype(boxes()){{u"Toolpath successfully exported", u"Information"}}));
}

TEST_F(ExportCommands, ACancelledFolderDialogWritesNothingAndShowsNothing) {
    dialogs.script(DialogOutcome::cancel());
    EXPECT_EQ(run(u"exportToolPathToNC"), S_OK);
    EXPECT_TRUE(written().empty());
    EXPECT_TRUE(boxes().empty());
}

TEST_F(ExportCommands, AFolderThatCannotBeWrittenShowsTheErrorBox) {
    dialogs.script(DialogOutcome::folder(folder.file("missing")));
    EXPECT_EQ(run(u"exportToolPathSegmentsToNC"), S_OK);
    EXPECT_EQ(boxes(), (decltype(boxes()){{u"Error saving to file.", u"Error"}}));
}

// The stored toolpath names sketches this part does not have.
class InvalidToolPathExport : public AddinObjectFixture {};

TEST_F(InvalidToolPathExport, OnlyWarnsAndNeverOpensTheFolderDialog) {
    swhost::Document* document = open("part-with-sketch.json");
    const std::string bytes =
        TestSupport::readBytes(TestSupport::testData("storage/toolpath-two-segments.stream"));
    document->model().storage["ToolPathPluginStorage"].assign(bytes.begin(), bytes.end());
    ASSERT_TRUE(connect());
    EXPECT_EQ(enabled(), 1) << "validity plays no part in enabling";

    swhost::desktop::FolderDialogs dialogs;
    dialogs.script(DialogOutcome::folder(folder.path()));
    EXPECT_EQ(commands().invoke(u"exportToolPathToNC"), S_OK);
    ASSERT_EQ(win::desktopJournal().messageBoxes.size(), 1u);
    EXPECT_EQ(win::desktopJournal().messageBoxes[0].text,
              u"The toolpath tree contains errors. Correct them to correctly generate G-code.");
    EXPECT_EQ(win::desktopJournal().messageBoxes[0].caption, u"Warning");
    EXPECT_TRUE(dialogs.journal().empty());
    EXPECT_FALSE(disconnect());
}

} // namespace

} // namespace AddinObjectTest
