/*
 * Tests the export command of swhost by running the program as a separate process and checking its
 * exit status, its messages and the files it leaves. Documents come from the examples and test
 * data or are made first in the test process: changedPlate opens the plate, lets a callback alter
 * it and saves a copy, whose path then goes on the command line. The tests expect status 0 for
 * success, 1 for an export that is refused or fails, and 2 for a malformed command line. Several
 * failure tests also look into the output folder, since no partial export may remain there.
 */
#include "FileBytes.h"
#include "GoldenFile.h"
#include "HostToolPath.h"
#include "PublishedApplication.h"
#include "TempFolder.h"
#include "TestData.h"

#include "swImplementation/Document.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/wait.h>

using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

using TestSupport::readBytes;
using TestSupport::TempFolder;
using TestSupport::testData;

// The status is the exit code, or -1 when the shell did not exit normally.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Wraps the text in single quotes so that spaces and dollar signs reach the program unchanged. A
// quote inside closes the string, adds an escaped quote and opens it again: a'b becomes 'a'\''b'.
std::string quoted(const std::string& text) {
    std::string result = "'";
    for (const char c : text) {
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return result + "'";
}

std::string example(const std::string& name) {
    return std::string(TOOLPATH_EXAMPLES) + "/" + name;
}

// Two folders keep apart what the test makes and what the export makes. Captured output and
// changed documents go to scratch; output serves as the --folder argument, so finding it empty
// shows that the export wrote nothing there.
class CommandLineTest : public ::testing::Test {
protected:
    Outcome swhost(const std::vector<std::string>& arguments) const {
        std::string command = quoted(SWHOST_PROGRAM);
        for (const std::string& argument : arguments) {
            command += " " + quoted(argument);
        }
        command += " >" + quoted(scratch.file("out")) + " 2>" + quoted(scratch.file("err"));
        // The call waits for the command to end, so both files are complete when they are read.
        // The next run in the same test overwrites them, which is why the outcome holds their
        // contents and not their paths.
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readBytes(scratch.file("out")),
                readBytes(scratch.file("err"))};
    }

    // The plate example, changed and saved aside before the export reads it.
    std::string changedPlate(const std::function<void(swhost::Document&)>& change) const {
        const CComPtr<swhost::Application> application = swhost::Application::create();
        const TestSupport::PublishedApplication published(application);
        swhost::Document* opened = application->open(example("part-two-sketches.json"));
        change(*opened);
        // The copy goes to scratch, so the example itself stays unchanged. The name is fixed: a
        // second call within one test would replace the first copy.
        const std::string path = scratch.file("changed.json");
        application->save(opened, path);
        return path;
    }

    TempFolder scratch;
    TempFolder output;
};

struct ExampleExport {
    const char* document;
    bool eachSegment;
    // Listed in the order in which the program reports them, since the expected output is built
    // from this list.
    std::vector<std::string> files;
};

TEST_F(CommandLineTest, ExportsOfTheExamplesMatchTheirGoldenFiles) {
    const ExampleExport exports[] = {
        {"part-two-sketches.json", false, {"Plate.nc"}},
        {"part-two-sketches.json", true, {"Plate_Open Slot.nc", "Plate_Closed Pocket.nc"}},
        {"assembly-with-component.json", false, {"Bracket.nc"}},
        {"assembly-with-component.json", true, {"Bracket_Hole.nc"}},
    };
    for (const ExampleExport& e : exports) {
        // A fresh folder for each case, so that a file left by an earlier export cannot stand in
        // for one that was not written.
        TempFolder folder;
        std::vector<std::string> arguments = {"export", example(e.document), "--folder",
                                              folder.path()};
        if (e.eachSegment) {
            arguments.push_back("--each-segment");
        }
        const Outcome run = swhost(arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        std::string listed;
        for (const std::string& file : e.files) {
            EXPECT_TRUE(TestSupport::matchesGolden(readBytes(folder.file(file)),
                                                   testData("gcode/examples/" + file)));
            listed += "Wrote " + folder.path() + "/" + file + "\n";
        }
        // The whole output is compared, so a further file that the program reports fails the test
        // as an extra line.
        EXPECT_EQ(run.out, listed + "Toolpath successfully exported\n");
        EXPECT_THAT(run.err, IsEmpty());
    }
}

TEST_F(CommandLineTest, InvalidToolpathShowsTheWarningAndWritesNothing) {
    // Object 10 is a sketch of the plate; the test of equal names builds a segment on it. Removing
    // it from the model makes the toolpath stored in the document invalid.
    const std::string document =
        changedPlate([](swhost::Document& opened) { opened.model().remove(10); });
    const Outcome run = swhost({"export", document, "--folder", output.path()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "The toolpath tree contains errors. Correct them to correctly generate G-code.\n");
    EXPECT_TRUE(std::filesystem::is_empty(output.path()));
}

TEST_F(CommandLineTest, DocumentWithoutToolpathOrSegmentsHasNothingToExport) {
    const std::string withoutToolpath = testData("gcode/two-lines.json");
    const std::string withoutSegments = changedPlate([](swhost::Document& opened) {
        SolidWorksImplementation::Document document{CComPtr<SldWorks::IModelDoc2>(&opened)};
        // The empty braces are the list of segments. This toolpath exists but holds none, which is
        // a different case from a document without a toolpath and has its own message.
        document.setToolPath(ToolPathModel::ToolPath("Plate", 0.05, 0.01, 0.01, 0.002, 0.05, 0.0005,
                                                     boost::none, {}));
        // This has to happen before changedPlate writes the file: the export is another process
        // and knows only what that file holds.
        document.saveToolPath();
    });
    const struct {
        std::string document;
        std::string message;
    } cases[] = {
        {withoutToolpath,
         "The document " + withoutToolpath + " holds no toolpath: there is nothing to export.\n"},
        {withoutSegments, "The toolpath Plate has no segments: there is nothing to export.\n"},
    };
    // Both runs share the output folder, so the single check after the loop covers the two.
    for (const auto& c : cases) {
        const Outcome run = swhost({"export", c.document, "--folder", output.path()});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, c.message);
    }
    EXPECT_TRUE(std::filesystem::is_empty(output.path()));
}

TEST_F(CommandLineTest, EachSegmentExportWithoutPathPointsWritesNoFileAndSucceeds) {
    const std::string document = changedPlate([](swhost::Document& opened) {
        SolidWorksImplementation::Document stored{CComPtr<SldWorks::IModelDoc2>(&opened)};
        // Flipped from a free end of the open slot: nothing to travel.
        std::vector<ToolPathModel::Segment> segments;
        segments.emplace_back("Open Slot", 0.01, true, true,
                              std::shared_ptr(stored.createSketch(opened.object({2}))),
                              std::shared_ptr(stored.createSketchPoint(opened.object({3}))));
        stored.setToolPath(ToolPathModel::ToolPath("Plate", 0.05, 0.01, 0.01, 0.002, 0.05, 0.0005,
                                                   boost::none, std::move(segments)));
        stored.saveToolPath();
    });
    const Outcome run = swhost({"export", document, "--folder", output.path(), "--each-segment"});
    // A segment with nothing to travel still counts as success, only without a "Wrote" line. A
    // toolpath without segments, by contrast, ends with status 1.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Toolpath successfully exported\n");
    EXPECT_TRUE(std::filesystem::is_empty(output.path()));
}

TEST_F(CommandLineTest, UnreadableDocumentAndMissingFolderAreRefused) {
    // The file exists and can be read, so the refusal comes from its content, which is not valid
    // JSON.
    std::ofstream(scratch.file("broken.json")) << "{ not a document";
    const Outcome broken =
        swhost({"export", scratch.file("broken.json"), "--folder", output.path()});
    EXPECT_EQ(broken.status, 1);
    EXPECT_THAT(broken.err, HasSubstr("Cannot open the document " + scratch.file("broken.json")));

    // The path lies inside an existing folder but is not created here, so the export has to refuse
    // it and not create it.
    const std::string missing = output.file("missing");
    const Outcome noFolder =
        swhost({"export", example("part-two-sketches.json"), "--folder", missing});
    EXPECT_EQ(noFolder.status, 1);
    EXPECT_EQ(noFolder.err, "The folder " + missing + " does not exist.\n");
}

TEST_F(CommandLineTest, FileThatCannotBeWrittenEndsInTheErrorMessageAndNoFileIsWritten) {
    // A directory under the name of the second file makes opening that file fail, without relying
    // on permissions, which a privileged user would bypass. The first file, Plate_Open Slot.nc,
    // could be written on its own, so the last check shows that nothing of it remains after the
    // failure.
    std::filesystem::create_directory(output.file("Plate_Closed Pocket.nc"));
    const Outcome run = swhost(
        {"export", example("part-two-sketches.json"), "--folder", output.path(), "--each-segment"});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.out, IsEmpty());
    EXPECT_EQ(run.err,
              "Error saving to file.\nFailed to open file. Path to file " + output.path() + "\n");
    EXPECT_FALSE(std::filesystem::exists(output.file("Plate_Open Slot.nc")));
}

TEST_F(CommandLineTest, SegmentsOfOneNameAreRefusedBeforeAnyFileIsWritten) {
    const std::string document = changedPlate([](swhost::Document& opened) {
        SolidWorksImplementation::Document stored{CComPtr<SldWorks::IModelDoc2>(&opened)};
        std::vector<ToolPathModel::Segment> segments;
        // Two different sketches get one segment name, so both programs would be Plate_Slot and
        // the later file would replace the earlier. The refusal has to come before the first
        // write, as the empty folder shows.
        for (const swhost::model::ObjectId sketch : {2u, 10u}) {
            segments.emplace_back("Slot", 0.01, false, true,
                                  std::shared_ptr(stored.createSketch(opened.object({sketch}))),
                                  boost::none);
        }
        stored.setToolPath(ToolPathModel::ToolPath("Plate", 0.05, 0.01, 0.01, 0.002, 0.05, 0.0005,
                                                   boost::none, std::move(segments)));
        stored.saveToolPath();
    });
    const Outcome run = swhost({"export", document, "--folder", output.path(), "--each-segment"});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.out, IsEmpty());
    EXPECT_THAT(run.err, HasSubstr("Two programs are named \"Plate_Slot\""));
    EXPECT_TRUE(std::filesystem::is_empty(output.path()));
}

TEST_F(CommandLineTest, StoredHeightOverflowingTheFileIsRefusedAndNoFileWritten) {
    const std::string document = changedPlate([](swhost::Document& opened) {
        SolidWorksImplementation::Document stored{CComPtr<SldWorks::IModelDoc2>(&opened)};
        std::vector<ToolPathModel::Segment> segments;
        segments.emplace_back("Slot", 0.01, false, true,
                              std::shared_ptr(stored.createSketch(opened.object({2}))),
                              boost::none);
        // 1e308 is still a finite double, the largest being about 1.8e308, so the toolpath can
        // hold it. Multiplied by 2 or more while the program is built, it becomes infinity, and
        // the error must appear before a file is written.
        stored.setToolPath(ToolPathModel::ToolPath("Plate", 1e308, 0.01, 0.01, 0.002, 0.05, 0.0005,
                                                   boost::none, std::move(segments)));
        stored.saveToolPath();
    });
    const Outcome run = swhost({"export", document, "--folder", output.path()});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.out, IsEmpty());
    EXPECT_THAT(run.err, HasSubstr("Failed to add a move to the program Plate: a coordinate or "
                                   "the feed is not a finite number."));
    EXPECT_TRUE(std::filesystem::is_empty(output.path()));
}

TEST_F(CommandLineTest, CurveNeedingMorePointsThanTheHostGivesFailsTheExportAndWritesNothing) {
    // The slot's sketch grown 25 million times, still within the coordinates a document may
    // hold: its arc, 250 km across, would take about 175 000 points.
    nlohmann::json plate = nlohmann::json::parse(readBytes(example("part-two-sketches.json")));
    nlohmann::json& slot = plate["sketches"][0];
    // Scales each coordinate from the origin, which keeps the shape: 0 stays 0 and 0.01 becomes
    // 250000.
    const auto grow = [](nlohmann::json& point) {
        for (auto& coordinate : point) {
            coordinate = coordinate.get<double>() * 2.5e7;
        }
    };
    for (auto& point : slot["points"]) {
        grow(point["at"]);
    }
    // Centers are kept in the segments, apart from the points. They must grow by the same factor,
    // or the ends of an arc would no longer lie on a circle around its center. Segments without a
    // center need no change.
    for (auto& segment : slot["segments"]) {
        if (segment.contains("center")) {
            grow(segment["center"]);
        }
    }
    const std::string document = scratch.file("grown.json");
    // Only the sketch is edited, directly in the JSON; the rest of the document, its stored
    // toolpath included, goes into the copy with its values unchanged.
    std::ofstream(document) << plate.dump();
    const Outcome run = swhost({"export", document, "--folder", output.path()});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.out, IsEmpty());
    EXPECT_THAT(run.err, HasSubstr("Can't get curve tesselation points."));
    EXPECT_TRUE(std::filesystem::is_empty(output.path()));
}

TEST_F(CommandLineTest, MalformedCommandLinesGiveTheUsage) {
    // Each entry breaks the usage in one way, from no command at all to an unknown option at the
    // end. The test creates none of the files named, as the expected answer depends on the
    // arguments alone.
    const std::vector<std::vector<std::string>> malformed = {
        {},
        {"import", "a.json", "--folder", "."},
        {"export", "a.json"},
        {"export", "--folder", "."},
        {"export", "a.json", "--folder"},
        {"export", "a.json", "b.json", "--folder", "."},
        {"export", "a.json", "--folder", ".", "--every-segment"},
    };
    for (const auto& arguments : malformed) {
        const Outcome run = swhost(arguments);
        // Status 2 sets a misused command line apart from an export that was understood but
        // failed, which ends with 1.
        EXPECT_EQ(run.status, 2);
        EXPECT_THAT(run.err, HasSubstr("usage: swhost export DOCUMENT --folder DIR"));
    }
}

} // namespace
