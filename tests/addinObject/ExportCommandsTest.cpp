/*
 * Runs the export commands by the callback names the flyout's items carry and checks what the user
 * is left with: the files in the chosen folder and the message box. The toolpath is stored in the
 * part before the connect, which is when the add-in reads it, and the folder dialog's answer is
 * scripted before the command runs. The commands return S_OK in all these tests, even for a
 * refusal, so only files, boxes and the dialog's journal tell the outcomes apart.
 */
#include "AddinObjectFixture.h"

#include "desktop/FolderDialogs.h"
#include "model/Editing.h"

#include "FileBytes.h"
#include "TestData.h"

#include <win/DesktopJournal.h>
#include <win/WideText.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

namespace AddinObjectTest {

namespace {

using swhost::desktop::DialogOutcome;

// Starts each test connected, with the two-segment part active and an empty output folder.
class ExportCommands : public AddinObjectFixture {
protected:
    void SetUp() override {
        // Comes first because it creates the add-in object and the registry file that the connect
        // below depends on.
        AddinObjectFixture::SetUp();
        part = openPartWithToolPath();
        ASSERT_TRUE(connect());
        std::filesystem::create_directory(output);
    }

    HRESULT run(const char16_t* command) { return commands().invoke(command); }
    // Gives the names as a set, so the order in which the directory lists them plays no part.
    std::set<std::string> written() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(output)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }
    // The boxes shown since the journal was last cleared, in order. A missing text or caption
    // reads as an empty string, and each box's style is checked on the way.
    std::vector<std::pair<com::WString, com::WString>> boxes() const {
        std::vector<std::pair<com::WString, com::WString>> shown;
        for (const auto& box : win::desktopJournal().messageBoxes) {
            EXPECT_EQ(box.style, 0u);
            shown.emplace_back(box.text.value_or(u""), box.caption.value_or(u""));
        }
        return shown;
    }

    swhost::Document* part = nullptr;
    swhost::desktop::FolderDialogs dialogs;
    // Only the path is made here, from the base class's folder, which is constructed before this
    // member. SetUp creates the directory itself.
    const std::string output = folder.file("output");
    const std::vector<std::pair<com::WString, com::WString>> leftOutB{
        {u"Toolpath exported. Segments without a path were left out: B.", u"Warning"}};
};

// B starts flipped at a free end of its line, so it has no path and is left out by name.
TEST_F(ExportCommands, BothCommandsWriteIntoTheChosenFolderAndNameTheSegmentsLeftOut) {
    dialogs.script(DialogOutcome::folder(output));
    EXPECT_EQ(run(u"exportToolPathToNC"), S_OK);
    EXPECT_EQ(written(), (std::set<std::string>{"Toolpath.nc"}));
    EXPECT_EQ(boxes(), leftOutB);
    ASSERT_EQ(dialogs.journal().size(), 1u);
    EXPECT_EQ(dialogs.journal()[0].optionsSet, (std::vector<FILEOPENDIALOGOPTIONS>{0x20}));

    // Folder and journal are emptied so that the second command's files and boxes are seen alone.
    // The dialog gets no new script, and the second export still has to arrive in the same folder.
    std::filesystem::remove_all(output);
    std::filesystem::create_directory(output);
    win::desktopJournal().clear();
    EXPECT_EQ(run(u"exportToolPathSegmentsToNC"), S_OK);
    // The file name joins the toolpath's name and the segment's. B has no path, so there is no
    // Toolpath_B.nc, not even an empty one.
    EXPECT_EQ(written(), (std::set<std::string>{"Toolpath_A.nc"}));
    EXPECT_EQ(boxes(), leftOutB);
}

TEST_F(ExportCommands, ToolpathWhoseSegmentsAllHaveAPathReportsPlainSuccess) {
    // A line before B's start point: flipped, B now runs along it.
    auto line = std::dynamic_pointer_cast<swhost::model::Sketch>(part->model().find(20));
    auto start = std::dynamic_pointer_cast<swhost::model::SketchPoint>(part->model().find(21));
    // The casts give null if an id is missing or belongs to another kind of object, so changed
    // test data stops the test here.
    ASSERT_TRUE(line && start);
    // The new line ends in B's own start point, which two lines now share, so it is no longer a
    // free end. The sketch changes after the connect, so the export has to work from the geometry
    // at the time of the command.
    swhost::model::addLine(part->model(), *line,
                           swhost::model::addPoint(part->model(), line, {-0.01, 0.03, 0}), start);
    dialogs.script(DialogOutcome::folder(output));
    EXPECT_EQ(run(u"exportToolPathSegmentsToNC"), S_OK);
    EXPECT_EQ(written(), (std::set<std::string>{"Toolpath_A.nc", "Toolpath_B.nc"}));
    EXPECT_EQ(boxes(), (decltype(boxes()){{u"Toolpath successfully exported", u"Information"}}));
}

TEST_F(ExportCommands, WithNoSegmentPathTheSegmentExportWritesNothingAndSaysSo) {
    // Construction lines only: A has no path either.
    auto triangle = std::dynamic_pointer_cast<swhost::model::Sketch>(part->model().find(10));
    ASSERT_TRUE(triangle);
    // B has no path in the stored state already. With A's lines turned into construction lines no
    // segment is left to export, and the message is a different one from that for a partial
    // export.
    for (const auto& segment : triangle->segments) {
        segment->construction = true;
    }
    dialogs.script(DialogOutcome::folder(output));
    EXPECT_EQ(run(u"exportToolPathSegmentsToNC"), S_OK);
    EXPECT_TRUE(written().empty());
    EXPECT_EQ(boxes(),
              (decltype(boxes()){
                  {u"Nothing was exported: no segment of the toolpath has a path.", u"Warning"}}));
}

TEST_F(ExportCommands, ACancelledFolderDialogWritesNothingAndShowsNothing) {
    // Cancelling counts as a normal end of the command: S_OK, no file and no box, not even a
    // warning.
    dialogs.script(DialogOutcome::cancel());
    EXPECT_EQ(run(u"exportToolPathToNC"), S_OK);
    EXPECT_TRUE(written().empty());
    EXPECT_TRUE(boxes().empty());
}

TEST_F(ExportCommands, AFolderThatCannotBeWrittenShowsTheErrorBoxWithTheReason) {
    // Nothing creates this folder, and the export must not create it either. The expected text is
    // built from the same path, followed by the system's reason.
    dialogs.script(DialogOutcome::folder(folder.file("missing")));
    EXPECT_EQ(run(u"exportToolPathSegmentsToNC"), S_OK);
    EXPECT_EQ(boxes(), (decltype(boxes()){
                           {win::toUtf16("Error saving to file. No new file can be created in the "
                                         "folder " +
                                         folder.file("missing") + ": No such file or directory."),
                            u"Error"}}));
}

// A G01 at a feed of 0 or below is no valid move: the export writes nothing and names the
// segment, or the toolpath for its free movement speed and its shared TCP speed.
class ExportOfStoredSpeeds : public AddinObjectFixture {
protected:
    // The stored two-segment toolpath with one piece of its text replaced.
    void openWithStored(const std::string& original, const std::string& replaced) {
        swhost::Document* document = open("storage/part.json");
        std::string bytes =
            TestSupport::readBytes(TestSupport::testData("storage/toolpath-two-segments.stream"));
        const auto at = bytes.find(original);
        // If the stored stream no longer holds the text, the test fails here instead of exporting
        // an unchanged toolpath.
        ASSERT_NE(at, std::string::npos);
        // Only the first match is replaced, and the new text may be shorter, as with "0" for
        // "1.00000000000000006e-01".
        bytes.replace(at, original.size(), replaced);
        document->model().storage["ToolPathPluginStorage"].assign(bytes.begin(), bytes.end());
        ASSERT_TRUE(connect());
        std::filesystem::create_directory(output);
    }

    void expectRefused(const char16_t* command, const com::WString& text) {
        // The dialog is scripted to give a valid folder, so an empty folder afterwards is due to
        // the refusal and not to a cancelled dialog.
        dialogs.script(DialogOutcome::folder(output));
        EXPECT_EQ(commands().invoke(command), S_OK);
        EXPECT_TRUE(std::filesystem::is_empty(output));
        ASSERT_EQ(win::desktopJournal().messageBoxes.size(), 1u);
        EXPECT_EQ(win::desktopJournal().messageBoxes[0].text.value_or(u""), text);
        EXPECT_EQ(win::desktopJournal().messageBoxes[0].caption.value_or(u""), u"Error");
    }

    swhost::desktop::FolderDialogs dialogs;
    const std::string output = folder.file("output");
};

TEST_F(ExportOfStoredSpeeds, ASegmentAtItsOwnNegativeSpeedIsRefusedByName) {
    // The replacement sets the speed to -1 and also changes the record's last field from 1 to 0.
    // The message then names the segment, unlike the one for the shared speed, which names the
    // toolpath.
    openWithStored("A 5.00000000000000028e-02 0 1", "A -1.00000000000000000e+00 0 0");
    expectRefused(u"exportToolPathToNC",
                  u"Nothing was exported. The segment A has a TCP speed of 0 or below, which is "
                  u"no valid G-code feed.");
}

TEST_F(ExportOfStoredSpeeds, ASharedSpeedOfZeroIsRefusedNamingTheToolpath) {
    // The text is given from the name on because 5.00000000000000028e-02 occurs more than once in
    // the stream, and a search for the number alone would hit the first of them. Only the last of
    // the three numbers becomes 0.
    openWithStored(
        "Toolpath 2.00000000000000004e-02 5.00000000000000028e-02 5.00000000000000028e-02",
        "Toolpath 2.00000000000000004e-02 5.00000000000000028e-02 0");
    expectRefused(u"exportToolPathSegmentsToNC",
                  u"Nothing was exported. The toolpath Toolpath has a TCP speed of 0 or below, "
                  u"which is no valid G-code feed for the segments that use the shared TCP "
                  u"speed.");
}

TEST_F(ExportOfStoredSpeeds, AFreeMovementSpeedOfZeroIsRefusedNamingTheToolpath) {
    openWithStored("1.00000000000000006e-01", "0");
    expectRefused(u"exportToolPathSegmentsToNC",
                  u"Nothing was exported. The toolpath Toolpath has a free movement speed of 0 or "
                  u"below, which is no valid G-code feed.");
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
    // An answer is scripted although the dialog must not open. The empty journal below then shows
    // that the tree is checked before any folder is asked for.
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
