#include "toolPathModel/gcode/GCodeProgram.h"
#include "toolPathModel/gcode/ProgramFiles.h"

#include "FileBytes.h"
#include "MathApplication.h"
#include "TempFolder.h"

#include "utils/Failed.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/resource.h>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

using TestSupport::readBytes;
using TestSupport::TempFolder;

const std::vector<std::string> header = {"(G - code output for Velqor' Pathwing Kinlet)",
                                         "(VQ Toolpath Generator Version : 1.0)", "%PM0",
                                         "N10 G21 G90"};

std::vector<std::string> withHeader(std::vector<std::string> moves) {
    std::vector<std::string> lines = header;
    lines.insert(lines.end(), moves.begin(), moves.end());
    return lines;
}

class GCodeProgramTest : public TestSupport::WithMathApplication {
protected:
    // Positions in metres, as the path hands them over; the path point keeps millimetres.
    std::vector<PathPoint> pathAlong(const std::vector<std::array<double, 3>>& metres,
                                     const Vector& normal, const Vector& direction = Vector()) {
        std::vector<PathPoint> points;
        for (const auto& at : metres) {
            points.emplace_back(Point(at[0], at[1], at[2]), normal, direction);
        }
        return points;
    }

    // Heights 30, 20 and 1 mm, free moves at 6000 mm/min.
    GCodeProgram program(const std::string& name = "Toolpath") {
        GCodeProgram made(name);
        made.setClearanceHeight(0.03);
        made.setRetractHeight(0.02);
        made.setToolHeight(0.001);
        made.setFreeMovementSpeed(0.1);
        return made;
    }
};

TEST_F(GCodeProgramTest, FreshProgramHoldsTheHeaderAndTheFirstNumberedLineIsN30) {
    GCodeProgram fresh("Toolpath");
    EXPECT_THAT(fresh.getLines(), ElementsAreArray(header));
    fresh.addProgramEnd();
    EXPECT_THAT(fresh.getLines(), ElementsAreArray(withHeader({"N30 M30"})));
}

TEST_F(GCodeProgramTest, MovesOfOneSegmentAreNumberedInTensInMillimetresAndPerMinute) {
    GCodeProgram made = program();
    made.setSegmentPoints(pathAlong({{0.01, 0.02, 0}, {0.04, 0.02, 0}}, Vector(0, 0, 1)));
    made.addClearanceApproach();
    made.addPlunge();
    made.addFeedMoves(0.05);
    made.addRetract();
    made.addTravelToStart();
    made.addProgramEnd();
    EXPECT_THAT(made.getLines(), ElementsAreArray(withHeader({
                                     "N30 G01 X10.000000 Y20.000000 Z30.000000 F6000.000000",
                                     "N40 G01 X10.000000 Y20.000000 Z1.000000 F6000.000000",
                                     "N50 G01 X10.000000 Y20.000000 Z1.000000 F3000.000000",
                                     "N60 G01 X40.000000 Y20.000000 Z1.000000 F3000.000000",
                                     "N70 G01 X40.000000 Y20.000000 Z20.000000 F6000.000000",
                                     "N80 G01 X10.000000 Y20.000000 Z20.000000 F6000.000000",
                                     "N90 M30",
                                 })));
}

TEST_F(GCodeProgramTest, HeightsAreTakenAlongEachPointsNormal) {
    GCodeProgram made = program();
    made.setSegmentPoints(pathAlong(
        {{0.001, 0.002, 0.003}, {0.004, 0.002, 0.003}, {0.004, 0.005, 0.003}}, Vector(0, -1, 0)));
    made.addClearanceApproach();
    made.addPlunge();
    made.addFeedMoves(0.02);
    made.addRetract();
    EXPECT_THAT(made.getLines(), ElementsAreArray(withHeader({
                                     "N30 G01 X1.000000 Y-28.000000 Z3.000000 F6000.000000",
                                     "N40 G01 X1.000000 Y1.000000 Z3.000000 F6000.000000",
                                     "N50 G01 X1.000000 Y1.000000 Z3.000000 F1200.000000",
                                     "N60 G01 X4.000000 Y1.000000 Z3.000000 F1200.000000",
                                     "N70 G01 X4.000000 Y4.000000 Z3.000000 F1200.000000",
                                     "N80 G01 X4.000000 Y-15.000000 Z3.000000 F6000.000000",
                                 })));
}

// The program drops the points' directions as it takes them, which holds only while no move
// reads one.
TEST_F(GCodeProgramTest, NoMoveReadsAPointsDirection) {
    const auto everyMove = [&](const Vector& direction) {
        GCodeProgram made = program();
        made.setSegmentPoints(
            pathAlong({{0.001, 0.002, 0.003}, {0.004, 0.002, 0.003}}, Vector(0, 0, 1), direction));
        made.addClearanceApproach();
        made.addTravelToStart();
        made.addPlunge();
        made.addFeedMoves(0.02);
        made.addRetract();
        made.addProgramEnd();
        return made.getLines();
    };
    const std::vector<std::string> withoutDirection = everyMove(Vector(0, 0, 0));
    EXPECT_EQ(everyMove(Vector(1, 0, 0)), withoutDirection);
    EXPECT_EQ(everyMove(Vector(-3, 7, 50)), withoutDirection);
}

TEST_F(GCodeProgramTest, EmptySegmentPointsAreRefusedAndThePreviousPointsKept) {
    GCodeProgram made = program();
    made.setSegmentPoints(pathAlong({{0.01, 0.02, 0}}, Vector(0, 0, 1)));
    try {
        made.setSegmentPoints({});
        FAIL() << "an empty list was taken";
    } catch (const Utils::Failed& failure) {
        EXPECT_STREQ(failure.what(), "Failed to set empty segment points to generate G-code "
                                     "file. Function setSegmentPoints().");
    }
    made.addPlunge();
    EXPECT_EQ(made.getLines().back(), "N30 G01 X10.000000 Y20.000000 Z1.000000 F6000.000000");
}

class GCodeFileTest : public GCodeProgramTest {
protected:
    GCodeProgram finished(const std::string& name = "Toolpath") {
        GCodeProgram made = program(name);
        made.setSegmentPoints(pathAlong({{0.01, 0.02, 0}}, Vector(0, 0, 1)));
        made.addPlunge();
        made.addProgramEnd();
        return made;
    }

    static std::string crLfText(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\r\n";
        }
        return text;
    }

    TempFolder folder;
};

TEST_F(GCodeFileTest, WritesEveryLineEndedByCrLfWithoutByteOrderMark) {
    const GCodeProgram made = finished();
    made.writeToFile(folder.path());
    EXPECT_EQ(readBytes(folder.file("Toolpath.nc")), crLfText(made.getLines()));
}

TEST_F(GCodeFileTest, ReplacesAnExistingFileOfTheSameName) {
    std::ofstream(folder.file("Toolpath.nc")) << std::string(4096, 'x');
    const GCodeProgram made = finished();
    made.writeToFile(folder.path());
    EXPECT_EQ(readBytes(folder.file("Toolpath.nc")), crLfText(made.getLines()));
}

TEST_F(GCodeFileTest, FolderEndingInASeparatorIsUsedAsGiven) {
    finished().writeToFile(folder.path() + "/");
    EXPECT_TRUE(std::filesystem::exists(folder.file("Toolpath.nc")));
}

// Everything below the folder, so that a test can see that nothing was written anywhere.
std::vector<std::string> contentsOf(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        found.push_back(entry.path().string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

struct RefusedTarget {
    const char* what;
    std::string folderBelowScratch;
    std::string name;

    friend void PrintTo(const RefusedTarget& target, std::ostream* out) { *out << target.what; }
};

class RefusedTargetTest : public GCodeFileTest,
                          public ::testing::WithParamInterface<RefusedTarget> {};

TEST_P(RefusedTargetTest, OpenFailsNamingTheFolderAndNothingIsWritten) {
    std::filesystem::create_directory(folder.file("sub"));
    std::ofstream(folder.file("plain-file")) << "x";
    const std::vector<std::string> before = contentsOf(folder.path());
    const std::string directory = folder.file(GetParam().folderBelowScratch);
    try {
        finished(GetParam().name).writeToFile(directory);
        FAIL() << "the file was written";
    } catch (const Utils::Failed& failure) {
        // A folder text holding a NUL is cut there in the message as in any C string.
        EXPECT_STREQ(failure.what(), ("Failed to open file. Path to file " + directory).c_str());
    }
    EXPECT_EQ(contentsOf(folder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    GCodeFile, RefusedTargetTest,
    ::testing::Values(RefusedTarget{"MissingFolder", "missing", "Toolpath"},
                      RefusedTarget{"RegularFileAsFolder", "plain-file", "Toolpath"},
                      RefusedTarget{"NameLongerThan255Bytes", "", std::string(256, 'n')},
                      RefusedTarget{"NameWithSeparator", "", "sub/Toolpath"},
                      RefusedTarget{"NameWithNul", "", std::string("Tool\0path", 9)},
                      RefusedTarget{"FolderWithNul", std::string("new\0x", 5), "Toolpath"}),
    [](const auto& info) { return std::string(info.param.what); });

// Files of this process may grow to `bytes` only, as on a disk that fills up; writing beyond
// fails instead of raising the signal.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(GCodeFileTest, WriteErrorAfterASuccessfulOpenIsReportedAndThePreviousFileKept) {
    std::ofstream(folder.file("Toolpath.nc")) << "previous";
    GCodeProgram made = program();
    made.setSegmentPoints(
        pathAlong(std::vector<std::array<double, 3>>(500, {0.01, 0.02, 0}), Vector(0, 0, 1)));
    made.addFeedMoves(0.05);
    try {
        const FileSizeLimit full(4096);
        made.writeToFile(folder.path());
        FAIL() << "the full disk went unnoticed";
    } catch (const Utils::Failed& failure) {
        EXPECT_EQ(failure.what(), "Failed to write file. Path to file " + folder.path());
    }
    EXPECT_EQ(contentsOf(folder.path()), std::vector<std::string>{folder.file("Toolpath.nc")});
    EXPECT_EQ(readBytes(folder.file("Toolpath.nc")), "previous");
}

TEST_F(GCodeFileTest, SetOfProgramsIsWrittenWholeAndLeavesNoTemporaryFile) {
    std::ofstream(folder.file("First.nc")) << "previous";
    const std::vector<GCodeProgram> programs{finished("First"), finished("Second")};
    writeProgramFiles(programs, folder.path());
    EXPECT_EQ(contentsOf(folder.path()),
              (std::vector<std::string>{folder.file("First.nc"), folder.file("Second.nc")}));
    EXPECT_EQ(readBytes(folder.file("First.nc")), crLfText(programs[0].getLines()));
    EXPECT_EQ(readBytes(folder.file("Second.nc")), crLfText(programs[1].getLines()));
}

struct RefusedSet {
    const char* what;
    std::vector<std::string> names;
    std::string message;

    friend void PrintTo(const RefusedSet& set, std::ostream* out) { *out << set.what; }
};

class RefusedSetTest : public GCodeFileTest, public ::testing::WithParamInterface<RefusedSet> {};

TEST_P(RefusedSetTest, NoFileOfTheSetIsWrittenAndTheFolderStaysAsItWas) {
    std::ofstream(folder.file("First.nc")) << "previous";
    std::filesystem::create_directory(folder.file("Folder.nc"));
    const std::vector<std::string> before = contentsOf(folder.path());
    std::vector<GCodeProgram> programs;
    for (const std::string& name : GetParam().names) {
        programs.push_back(finished(name));
    }
    try {
        writeProgramFiles(programs, folder.path());
        FAIL() << "the set was written";
    } catch (const Utils::Failed& failure) {
        EXPECT_EQ(failure.what(), GetParam().message == "open"
                                      ? "Failed to open file. Path to file " + folder.path()
                                      : GetParam().message);
    }
    EXPECT_EQ(contentsOf(folder.path()), before);
    EXPECT_EQ(readBytes(folder.file("First.nc")), "previous");
}

INSTANTIATE_TEST_SUITE_P(
    GCodeFile, RefusedSetTest,
    ::testing::Values(
        RefusedSet{"SharedName",
                   {"First", "Plate_Slot", "Plate_Slot"},
                   "Two programs are named \"Plate_Slot\": one file would replace the other. No "
                   "file was written."},
        RefusedSet{"SecondNameLeavesTheFolder", {"First", "sub/Second"}, "open"},
        RefusedSet{"SecondNameTooLong", {"First", std::string(253, 'n')}, "open"},
        RefusedSet{"SecondTargetIsAFolder", {"First", "Folder"}, "open"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(GCodeProgramTest, MoveThatIsNotAFiniteNumberIsRefusedNamingTheProgram) {
    const struct {
        const char* what;
        std::function<void(GCodeProgram&)> move;
    } cases[] = {
        {"clearance height overflowing",
         [](GCodeProgram& made) {
             made.setClearanceHeight(1e308);
             made.addClearanceApproach();
         }},
        {"tool height overflowing",
         [](GCodeProgram& made) {
             made.setToolHeight(-1e308);
             made.addPlunge();
         }},
        {"feed overflowing", [](GCodeProgram& made) { made.addFeedMoves(1e308); }},
        {"position overflowing",
         [this](GCodeProgram& made) {
             made.setSegmentPoints(pathAlong({{1e308, 0, 0}}, Vector(0, 0, 1)));
             made.addRetract();
         }},
        {"free speed not a number",
         [](GCodeProgram& made) {
             made.setFreeMovementSpeed(std::nan(""));
             made.addRetract();
         }},
    };
    for (const auto& c : cases) {
        GCodeProgram made = program("Plate");
        made.setSegmentPoints(pathAlong({{0.01, 0.02, 0}}, Vector(0, 0, 1)));
        try {
            c.move(made);
            ADD_FAILURE() << c.what << " was written";
        } catch (const Utils::Failed& failure) {
            EXPECT_STREQ(failure.what(), "Failed to add a move to the program Plate: a coordinate "
                                         "or the feed is not a finite number.")
                << c.what;
        }
        EXPECT_THAT(made.getLines(), ElementsAreArray(header)) << c.what;
    }
}

} // namespace
