/*
 * Runs swhost's export command on prepared documents and checks the exit status, both output
 * streams and the files left in the folder nc. SetUp gives each test its own copies of the
 * documents and an empty nc. The fixture's swhost and swhostAs return an Outcome whose status, out
 * and err are mostly compared as whole strings, so one unexpected line of output fails a test.
 * Status 0 stands for a finished export, 1 for a refusal and 2 for a malformed command line. The
 * calls of swhostAs name the registry in their arguments, which the calls of swhost leave out.
 */
#include "SwhostFixture.h"

#include "FileBytes.h"
#include "TestData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include <unistd.h>

namespace EndToEndTest {

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace fs = std::filesystem;

class ExportCommand : public SwhostFixture {
protected:
    void SetUp() override {
        // The override replaces the fixture's own SetUp, so that one has to be called, and first,
        // because the lines below already use the fixture's helpers.
        SwhostFixture::SetUp();
        for (const char* document :
             {"plate-toolpath.json", "bracket-assembly-toolpath.json",
              "plate-without-open-slot.json", "plate-cut-stream.json", "plate-shared-names.json",
              "plate-huge-height.json", "plate-grown.json", "plate-slash-name.json",
              "plate-long-name.json"}) {
            copyData(document);
        }
        // plate.json holds no toolpath: one test expects the refusal for that, another gives it a
        // toolpath without segments.
        copyExample("plate.json");
        copyExample("bracket.json");
        // An export refuses a folder that does not exist instead of making it, so nc has to be
        // there before the first run.
        fs::create_directory(work("nc"));
    }
};

struct ExampleExport {
    const char* document;
    bool eachSegment;
    // Listed in the order in which swhost reports them, since the expected output is put together
    // in this order.
    std::vector<std::string> files;
};

TEST_F(ExportCommand, BothExportsOfTheExamplesWriteTheirGoldenFilesThroughTheAddin) {
    // A single file takes the toolpath's name, Plate.nc. With --each-segment the segment's name
    // follows after an underscore, as in Plate_Open Slot.nc.
    const ExampleExport exports[] = {
        {"plate-toolpath.json", false, {"Plate.nc"}},
        {"plate-toolpath.json", true, {"Plate_Closed Pocket.nc", "Plate_Open Slot.nc"}},
        {"bracket-assembly-toolpath.json", false, {"Bracket.nc"}},
        {"bracket-assembly-toolpath.json", true, {"Bracket_Hole.nc"}},
    };
    for (const ExampleExport& e : exports) {
        // The first letter picks the golden folder: plate-toolpath.json gives plate/, and anything
        // not starting with p gives bracket-assembly/. A new example with another folder needs
        // this choice extended.
        const std::string golden = e.document[0] == 'p' ? "plate/" : "bracket-assembly/";
        // Emptied in each round, so that a file of the round before cannot pass for one this run
        // wrote.
        fs::remove_all(work("nc"));
        fs::create_directory(work("nc"));
        std::vector<std::string> arguments = {"export", e.document, "--folder", "nc"};
        if (e.eachSegment) {
            arguments.push_back("--each-segment");
        }
        const Outcome run = swhost(arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        std::string listed;
        for (const std::string& file : e.files) {
            EXPECT_TRUE(matchesE2eGolden(TestSupport::readBytes(work("nc/" + file)),
                                         "examples/" + golden + file));
            listed += "Wrote nc/" + file + "\n";
        }
        // The paths are printed as --folder gave them, relative and not absolute. For the second
        // row this is two Wrote lines and then the closing line.
        EXPECT_EQ(run.out, listed + "Toolpath successfully exported\n");
        EXPECT_THAT(run.err, IsEmpty());
    }
}

TEST_F(ExportCommand, LoadsBothModulesFromTheirRegisteredPaths) {
    // LD_DEBUG=files makes the dynamic loader report on standard error the files it loads, so the
    // modules' paths show there. For the same reason this test looks for parts of that output and
    // does not expect it to be empty.
    const Outcome run = swhostAs("LD_DEBUG=files", {"export", "plate-toolpath.json", "--folder",
                                                    "nc", "--registry", registryFile()});
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.err, HasSubstr(std::string("file=") + PATH_ADDIN_MODULE));
    EXPECT_THAT(run.err, HasSubstr(std::string("file=") + PATH_TREE_VIEW_MODULE));
}

TEST_F(ExportCommand, RefusalsGiveTheirMessageAndStatusOneAndWriteNothing) {
    // A folder stands where the export would put its file. Unlike a missing permission, this stops
    // the write for root too.
    fs::create_directory(work("nc/Plate.nc"));
    std::ofstream(work("plain-file")) << "not a folder";
    std::ofstream(work("broken.json")) << "{ not a document";
    // Each message is all that standard error may hold. The cut stream gives two lines: first that
    // the stored toolpath could not be read, then that nothing with segments was found to export.
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"export", "plate-without-open-slot.json", "--folder", "nc"},
         "swhost: The toolpath tree contains errors. Correct them to correctly generate "
         "G-code.\n"},
        {{"export", "plate.json", "--folder", "nc"},
         "swhost: The document plate.json holds no toolpath: there is nothing to export.\n"},
        {{"export", "plate-toolpath.json", "--folder", "missing"},
         "swhost: The folder missing does not exist.\n"},
        {{"export", "plate-toolpath.json", "--folder", "plain-file"},
         "swhost: plain-file is not a folder.\n"},
        {{"export", "plate-toolpath.json", "--folder", "nc"},
         "swhost: Error saving to file. The file " + work("nc/Plate.nc") +
             " cannot be written: Is a directory.\n"},
        {{"export", "plate-cut-stream.json", "--folder", "nc"},
         "swhost: The toolpath stored in this document could not be read. It is kept unchanged "
         "in the document until you create a new toolpath.\nswhost: The add-in finds no "
         "toolpath with segments in plate-cut-stream.json: there is nothing to export.\n"},
    };
    for (const auto& c : cases) {
        const Outcome run = swhost(c.arguments);
        EXPECT_EQ(run.status, 1) << c.message;
        EXPECT_EQ(run.err, c.message);
    }
    // A default-made directory_iterator is the end iterator, so equality means that the folder
    // Plate.nc is still empty.
    EXPECT_EQ(fs::directory_iterator(work("nc/Plate.nc")), fs::directory_iterator());

    // Kept out of the table because only the start of this message is compared, not the detail
    // after the colon.
    const Outcome broken = swhost({"export", "broken.json", "--folder", "nc"});
    EXPECT_EQ(broken.status, 1);
    EXPECT_THAT(broken.err, HasSubstr("swhost: cannot open broken.json: "));
}

// Each found before the first file is touched, so the folder stays as it was.
TEST_F(ExportCommand, ProgramsThatMustNotBeWrittenFailTheWholeExport) {
    // In the second row 1e308 m times 1000 passes the largest double, about 1.8e308, and so is no
    // longer finite. In the last row the 309 bytes are the 300 letters, 6 for "Plate_" and 3 for
    // ".nc".
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        // Both segments stored as "Closed Pocket".
        {{"export", "plate-shared-names.json", "--folder", "nc", "--each-segment"},
         "swhost: Nothing was exported. Two programs are named \"Plate_Closed Pocket\": one file "
         "would replace the other. No file was written.\n"},
        // A retract height of 1e308 m, beyond any number of millimetres.
        {{"export", "plate-huge-height.json", "--folder", "nc"},
         "swhost: Nothing was exported. Failed to add a move to the program Plate: a coordinate "
         "or the feed is not a finite number.\n"},
        // The slot 25 million times larger: its arc, 250 km across, needs more points than
        // the host tessellates.
        {{"export", "plate-grown.json", "--folder", "nc"},
         "swhost: Error saving to file. The path of the segment Open Slot could not be "
         "computed: Can't get curve tesselation points. In function tess(). error code : "
         "-2147024882\n"},
        // Names stored before the pages refused them.
        {{"export", "plate-slash-name.json", "--folder", "nc", "--each-segment"},
         "swhost: Error saving to file. The name of the segment Outer/Inner holds the character "
         "'/', which cannot stand in a file name.\n"},
        {{"export", "plate-long-name.json", "--folder", "nc", "--each-segment"},
         "swhost: Error saving to file. The file name of the segment " + std::string(300, 'L') +
             " would be 309 bytes long; a file name takes at most 255 bytes.\n"},
    };
    for (const auto& c : cases) {
        const Outcome run = swhost(c.arguments);
        EXPECT_EQ(run.status, 1) << c.message;
        EXPECT_EQ(run.err, c.message);
        EXPECT_THAT(run.out, IsEmpty());
        // The folder is not emptied between rows, so a file written by one row would fail the rows
        // after it as well.
        EXPECT_TRUE(fs::is_empty(work("nc"))) << c.message;
    }
}

// Run as root, swhost drops the capability that lets it write where permissions forbid, so
// that a folder without write permission refuses it as it refuses a user.
std::string asUser() {
    // Out of the bounding set, the capabilities are not given back to root when swhost is
    // executed. The prefix acts on the started program alone, and the test keeps its own rights.
    // An ordinary user has nothing to drop and gets an empty prefix.
    return geteuid() == 0 ? "setpriv --bounding-set=-dac_override,-dac_read_search " : "";
}

TEST_F(ExportCommand, AUsersFilesAndFoldersAreWrittenOnlyAsTheirPermissionsSay) {
    // Tries setpriv on the harmless command true first, as the surroundings may not let root drop
    // capabilities. An ordinary user never gets to this call and needs no setpriv.
    if (geteuid() == 0 && std::system("setpriv --bounding-set=-dac_override true") != 0) {
        GTEST_SKIP() << "setpriv cannot drop the capability here";
    }
    std::ofstream(work("nc/Plate.nc")) << "kept";
    fs::permissions(work("nc/Plate.nc"), fs::perms(0444));
    // Started without asUser on purpose: the system would let root write here, yet the refusal is
    // expected for root too, because the file is marked read-only.
    const Outcome readOnly = swhost({"export", "plate-toolpath.json", "--folder", "nc"});
    EXPECT_EQ(readOnly.status, 1);
    EXPECT_EQ(readOnly.err, "swhost: Error saving to file. The file " + work("nc/Plate.nc") +
                                " cannot be replaced: it is read-only.\n");
    EXPECT_EQ(TestSupport::readBytes(work("nc/Plate.nc")), "kept");

    fs::permissions(work("nc/Plate.nc"), fs::perms(0600));
    const Outcome replaced = swhost({"export", "plate-toolpath.json", "--folder", "nc"});
    EXPECT_EQ(replaced.status, 0) << replaced.err;
    // Mode 0600 is narrower than the 0644 a new file gets under the common umask 022, so this
    // shows that the replaced file keeps its permissions.
    EXPECT_EQ(fs::status(work("nc/Plate.nc")).permissions(), fs::perms(0600));

    fs::permissions(work("nc"), fs::perms(0555));
    // The segments' files do not exist yet, so each has to be created, which a folder of mode 0555
    // forbids. Plate.nc, which is there already, would not test this.
    const Outcome folder = swhostAs(asUser(), {"export", "plate-toolpath.json", "--folder", "nc",
                                               "--each-segment", "--registry", registryFile()});
    // Write permission comes back right after the run, because removing the folder's files later
    // needs it.
    fs::permissions(work("nc"), fs::perms(0755));
    EXPECT_EQ(folder.status, 1);
    EXPECT_EQ(folder.err, "swhost: Error saving to file. No new file can be created in the "
                          "folder " +
                              work("nc") + ": Permission denied.\n");
    // Plate.nc from the earlier run is the one entry: neither a segment's file nor a temporary one
    // is left behind.
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(work("nc")), {}),
              std::vector<fs::path>{work("nc/Plate.nc")});
}

TEST_F(ExportCommand, AToolpathWithoutSegmentsHasNothingToExport) {
    // The session adds a toolpath with the page's defaults and saves it into plate.json. The
    // export then gives another message than for a document with no toolpath at all.
    writeScript("empty.session", "open plate.json\nmenu \"Add Toolpath\"\nok\nsave\n");
    ASSERT_EQ(swhost({"run", "empty.session"}).status, 0);
    const Outcome run = swhost({"export", "plate.json", "--folder", "nc", "--each-segment"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "swhost: The add-in finds no toolpath with segments in plate.json: there "
                       "is nothing to export.\n");
}

TEST_F(ExportCommand, WithoutTheAddinRegisteredTheExportFailsClearly) {
    // Only the add-in goes; the tree view module stays registered, so the message is about the
    // add-in alone.
    ASSERT_EQ(swhost({"unregister", PATH_ADDIN_MODULE}).status, 0);
    const Outcome run = swhost({"export", "plate-toolpath.json", "--folder", "nc"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "swhost: no add-in is registered: swhost register MODULE.so registers "
                       "one\n");
}

TEST_F(ExportCommand, AFailedWriteToStandardOutputIsStatusOne) {
    // The third argument is where standard output goes. /dev/full can be opened but fails every
    // write with "no space left", so the export to nc itself is not what fails.
    const Outcome run = swhostAs(
        "", {"export", "plate-toolpath.json", "--folder", "nc", "--registry", registryFile()},
        "/dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("swhost: cannot write to standard output"));
}

TEST_F(ExportCommand, MalformedCommandLinesGiveTheUsage) {
    // No a.json is copied for these rows: status 2 shows that the command line is judged before
    // any document is opened. The rows cover missing, surplus and unknown arguments, and options
    // that belong to another command.
    const std::vector<std::vector<std::string>> malformed = {
        {},
        {"import", "a.json", "--folder", "."},
        {"export", "a.json"},
        {"export", "--folder", "."},
        {"export", "a.json", "--folder"},
        {"export", "a.json", "b.json", "--folder", "."},
        {"export", "a.json", "--folder", ".", "--every-segment"},
        {"run", "a.session", "--folder", "."},
        {"register"},
        {"export", "a.json", "--folder", ".", "--ledger"},
    };
    for (const auto& arguments : malformed) {
        const Outcome run = swhost(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_THAT(run.err, HasSubstr("usage: swhost register MODULE.so"));
    }
}

} // namespace

} // namespace EndToEndTest
