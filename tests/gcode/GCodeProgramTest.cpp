/*
 * Checks how a GCodeProgram turns points, heights and speeds into numbered lines, and how
 * writeToFile and writeProgramFiles bring those lines to disk. The fixtures build on each other:
 * the first makes points and a program with known settings, the next adds a finished program and a
 * scratch folder, and the parameterized ones run it against targets and sets that must be refused.
 * The refusal tests compare the state before and after the failed call, because an exception alone
 * would not show that the program or the folder stayed as it was. Tests that lower process limits
 * do so in a guarded scope or in a child process.
 */
#include "toolPathModel/gcode/GCodeProgram.h"
#include "toolPathModel/gcode/ProgramFiles.h"

#include "FileBytes.h"
#include "MathApplication.h"
#include "TempFolder.h"

#include "utils/Failed.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

using TestSupport::readBytes;
using TestSupport::TempFolder;

// The header ends with its own numbered line N10, and the first line added after it is N30, so the
// expected texts hold no N20.
const std::vector<std::string> header = {"(G - code output for Velqor' Pathwing Kinlet)",
                                         "(VQ Toolpath Generator Version : 1.0)", "%PM0",
                                         "N10 G21 G90"};

// Lets a test state just the lines its own calls add; the header is copied, so the shared constant
// stays as it is.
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
        // The setters take metres and metres per second. A height of 0.03 becomes 0.03 * 1000 = 30
        // mm, and a speed of 0.1 becomes 0.1 * 1000 * 60 = 6000 mm/min.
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
    // Both points lie at Z 0 with the normal along +Z, so the Z word of each expected line is the
    // height in use: 30 for clearance, 1 for the tool and 20 for the retract.
    made.setSegmentPoints(pathAlong({{0.01, 0.02, 0}, {0.04, 0.02, 0}}, Vector(0, 0, 1)));
    made.addClearanceApproach();
    made.addPlunge();
    // The plunge already reaches the first point at the free speed, and the feed moves start by
    // repeating that point at the feed rate, so two points give two lines, N50 and N60. The feed
    // of 0.05 m/s is written as 0.05 * 60000 = 3000 mm/min.
    made.addFeedMoves(0.05);
    // The retract stands over the last point, X40, and the travel then goes back to the first one,
    // X10, at the same retract height.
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

// With the normal (0, -1, 0) a height is taken off Y while X and Z keep the point's values. The
// approach is at 2 - 30 = -28, the tool runs at 2 - 1 = 1, and the retract over the last point is
// at 5 - 20 = -15.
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
    // Builds a new program on each call with the same points, normal and settings, so a difference
    // between two results can come from the direction alone.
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
    // This direction is neither of unit length nor at right angles to the normal, so a move that
    // read it in some scaled or projected form would show up as well.
    EXPECT_EQ(everyMove(Vector(-3, 7, 50)), withoutDirection);
}

TEST_F(GCodeProgramTest, EmptySegmentPointsAreRefusedAndThePreviousPointsKept) {
    GCodeProgram made = program();
    made.setSegmentPoints(pathAlong({{0.01, 0.02, 0}}, Vector(0, 0, 1)));
    try {
        // The refusal has to come before the stored points are replaced; otherwise the plunge
        // further down would have no point to go to.
        made.setSegmentPoints({});
        FAIL() << "an empty list was taken";
    } catch (const Utils::Failed& failure) {
        EXPECT_STREQ(failure.what(), "Failed to set empty segment points to generate G-code "
                                     "file. Function setSegmentPoints().");
    }
    // The plunge goes to the point set first, 10 and 20 mm, and its number is N30, so the refused
    // call used up no line number either.
    made.addPlunge();
    EXPECT_EQ(made.getLines().back(), "N30 G01 X10.000000 Y20.000000 Z1.000000 F6000.000000");
}

class GCodeFileTest : public GCodeProgramTest {
protected:
    // One point is enough for a complete file: the header, the plunge as N30 and the end as N40.
    // The name decides the file name, for example First.nc for "First".
    GCodeProgram finished(const std::string& name = "Toolpath") {
        GCodeProgram made = program(name);
        made.setSegmentPoints(pathAlong({{0.01, 0.02, 0}}, Vector(0, 0, 1)));
        made.addPlunge();
        made.addProgramEnd();
        return made;
    }

    // Gives the exact bytes expected on disk, with CR LF after the last line too. Comparing them
    // with the whole file also rules out extra bytes before the first line or after the last.
    static std::string crLfText(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\r\n";
        }
        return text;
    }

    // Googletest makes a new fixture object for each test, so each starts with a folder of its
    // own.
    TempFolder folder;
};

TEST_F(GCodeFileTest, WritesEveryLineEndedByCrLfWithoutByteOrderMark) {
    const GCodeProgram made = finished();
    made.writeToFile(folder.path());
    EXPECT_EQ(readBytes(folder.file("Toolpath.nc")), crLfText(made.getLines()));
}

TEST_F(GCodeFileTest, ReplacesAnExistingFileOfTheSameName) {
    // The old content is far longer than the new program, so a write that failed to cut the file
    // would leave a tail of x characters. The unnamed stream is destroyed at the end of the
    // statement, which closes the file before the program is written.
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
    // Subfolders are listed too, but names alone: a changed content does not show here, which is
    // why the tests also read back the files they want kept.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        found.push_back(entry.path().string());
    }
    // The directory iterator gives its entries in no defined order, so two listings can be
    // compared only once they are sorted.
    std::sort(found.begin(), found.end());
    return found;
}

// One folder and program name that must be refused. An empty folderBelowScratch means the scratch
// folder itself.
struct RefusedTarget {
    const char* what;
    std::string folderBelowScratch;
    std::string name;
    // What stands in the way, after "Failed to open file. Path to file " + the folder; FOLDER
    // stands for the scratch folder.
    std::string reason;

    // Googletest finds this function by its argument type and uses it to show the case in its
    // messages, where it would otherwise dump the bytes of the struct.
    friend void PrintTo(const RefusedTarget& target, std::ostream* out) { *out << target.what; }
};

class RefusedTargetTest : public GCodeFileTest,
                          public ::testing::WithParamInterface<RefusedTarget> {};

std::string replaced(std::string text, const std::string& placeholder, const std::string& by) {
    // The search goes on behind the inserted text, so a folder path that itself contains the
    // placeholder is not replaced again and the loop ends. For example "FOLDER/missing" with
    // "/tmp/a" gives "/tmp/a/missing".
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + by.size())) {
        text.replace(at, placeholder.size(), by);
    }
    return text;
}

TEST_P(RefusedTargetTest, OpenFailsNamingTheFileOrFolderAndWhyAndNothingIsWritten) {
    // All obstacles are laid out for each case. The folder "sub" has to exist so that
    // "sub/Toolpath" names a place that could be written, and the refusal comes from the separator
    // and not from a missing folder.
    std::filesystem::create_directory(folder.file("sub"));
    std::filesystem::create_directory(folder.file("Folder.nc"));
    std::ofstream(folder.file("plain-file")) << "x";
    std::ofstream(folder.file("ReadOnly.nc")) << "kept";
    std::filesystem::permissions(folder.file("ReadOnly.nc"), std::filesystem::perms(0444));
    // The listing is taken after the obstacles are in place and before the write, so a file or
    // temporary added or removed by the attempt makes the later comparison fail.
    const std::vector<std::string> before = contentsOf(folder.path());
    const std::string& below = GetParam().folderBelowScratch;
    const std::string directory = below.empty() ? folder.path() : folder.file(below);
    const std::string reason = replaced(GetParam().reason, "FOLDER", folder.path());
    try {
        finished(GetParam().name).writeToFile(directory);
        FAIL() << "the file was written";
    } catch (const ProgramFileFailed& failure) {
        // The reason is compared in full, including what follows a NUL, whereas the message below
        // is compared as a C string.
        EXPECT_EQ(failure.reason(), reason);
        // A text holding a NUL is cut there in the message as in any C string.
        EXPECT_STREQ(failure.what(),
                     ("Failed to open file. Path to file " + directory + ". " + reason).c_str());
    }
    EXPECT_EQ(contentsOf(folder.path()), before);
    // The listing would not notice a read-only file that had been emptied or rewritten, so its
    // content is checked separately.
    EXPECT_EQ(readBytes(folder.file("ReadOnly.nc")), "kept");
}

// The length limit counts the extension: 256 + 3 = 259 bytes. Texts holding a NUL are built with
// an explicit length, since a string made from a plain literal would end at the NUL; "Tool\0path"
// is 4 + 1 + 4 = 9 bytes. Editing such a text means counting again. The last argument turns `what`
// into part of the test's name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    GCodeFile, RefusedTargetTest,
    ::testing::Values(
        RefusedTarget{"MissingFolder", "missing", "Toolpath",
                      "No new file can be created in the folder FOLDER/missing: No such file or "
                      "directory."},
        RefusedTarget{"RegularFileAsFolder", "plain-file", "Toolpath",
                      "No new file can be created in the folder FOLDER/plain-file: Not a "
                      "directory."},
        RefusedTarget{"ReadOnlyTarget", "", "ReadOnly",
                      "The file FOLDER/ReadOnly.nc cannot be replaced: it is read-only."},
        RefusedTarget{"FolderAsTarget", "", "Folder",
                      "The file FOLDER/Folder.nc cannot be written: Is a directory."},
        RefusedTarget{"NameLongerThan255Bytes", "", std::string(256, 'n'),
                      "The file name " + std::string(256, 'n') +
                          ".nc would be 259 bytes long; a file name takes at most 255 bytes."},
        RefusedTarget{"NameWithSeparator", "", "sub/Toolpath",
                      "The file name sub/Toolpath.nc holds the character '/', which cannot "
                      "stand in a file name."},
        RefusedTarget{"NameWithColon", "", "Tool:path",
                      "The file name Tool:path.nc holds the character ':', which cannot stand "
                      "in a file name."},
        RefusedTarget{"NameWithNul", "", std::string("Tool\0path", 9),
                      std::string("The file name Tool\0path.nc holds the control character "
                                  "0x00, which cannot stand in a file name.",
                                  95)},
        RefusedTarget{"FolderWithNul", std::string("new\0x", 5), "Toolpath",
                      "The folder's name holds a NUL byte."}),
    [](const auto& info) { return std::string(info.param.what); });

// Files of this process may grow to `bytes` only, as on a disk that fills up; writing beyond
// fails instead of raising the signal.
class FileSizeLimit {
public:
    // The limit holds for the whole process until the object is destroyed, so its scope should
    // enclose little more than the write under test.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // The signal is ignored before the limit is lowered. Its default action would end the test
        // process, while with it ignored the write returns the error "File too large".
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        // Only the soft limit is lowered. An unprivileged process cannot raise a hard limit again,
        // so the destructor could not restore that one.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        // The limit goes back first and the handler second, so that there is no moment when the
        // small limit applies and the signal is deadly.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would restore the saved limit and handler a second time, possibly while another limit
    // is in force.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(GCodeFileTest, WriteErrorAfterASuccessfulOpenIsReportedAndThePreviousFileKept) {
    std::ofstream(folder.file("Toolpath.nc")) << "previous";
    GCodeProgram made = program();
    // 500 feed moves of more than 50 characters each come to over 25000 bytes, well past the limit
    // of 4096, so the write fails partway and not on opening the file.
    made.setSegmentPoints(
        pathAlong(std::vector<std::array<double, 3>>(500, {0.01, 0.02, 0}), Vector(0, 0, 1)));
    made.addFeedMoves(0.05);
    try {
        // The guard is destroyed as the exception leaves the try block, before the handler runs,
        // so the checks and the test's own output work under the normal limit.
        const FileSizeLimit full(4096);
        made.writeToFile(folder.path());
        FAIL() << "the full disk went unnoticed";
    } catch (const ProgramFileFailed& failure) {
        EXPECT_EQ(failure.what(), "Failed to write file. Path to file " + folder.path() +
                                      ". The file " + folder.file("Toolpath.nc") +
                                      " could not be written: File too large.");
    }
    // The listing shows that the unfinished output was removed, and the content that the old file
    // was not touched before the new one was complete.
    EXPECT_EQ(contentsOf(folder.path()), std::vector<std::string>{folder.file("Toolpath.nc")});
    EXPECT_EQ(readBytes(folder.file("Toolpath.nc")), "previous");
}

TEST_F(GCodeFileTest, SetOfProgramsIsWrittenWholeAndLeavesNoTemporaryFile) {
    // One target exists and the other does not, so a single call has to replace a file and create
    // one.
    std::ofstream(folder.file("First.nc")) << "previous";
    const std::vector<GCodeProgram> programs{finished("First"), finished("Second")};
    writeProgramFiles(programs, folder.path());
    EXPECT_EQ(contentsOf(folder.path()),
              (std::vector<std::string>{folder.file("First.nc"), folder.file("Second.nc")}));
    EXPECT_EQ(readBytes(folder.file("First.nc")), crLfText(programs[0].getLines()));
    EXPECT_EQ(readBytes(folder.file("Second.nc")), crLfText(programs[1].getLines()));
}

TEST_F(GCodeFileTest, AReplacedFileKeepsItsPermissionBitsAndANewFileGetsThoseOfAnyNewFile) {
    namespace fs = std::filesystem;
    std::ofstream(folder.file("Private.nc")) << "previous";
    fs::permissions(folder.file("Private.nc"), fs::perms(0600));
    std::ofstream(folder.file("Shared.nc")) << "previous";
    // Under a common umask of 022 a newly created file would get 0644, so keeping 0664 shows that
    // the bits are taken from the replaced file.
    fs::permissions(folder.file("Shared.nc"), fs::perms(0664));
    // This file is made by the same process under the same umask, which gives the expected bits
    // for New.nc without fixing a number that depends on the machine.
    std::ofstream(folder.file("any-new-file")) << "x";
    writeProgramFiles({finished("Private"), finished("Shared"), finished("New")}, folder.path());
    EXPECT_EQ(fs::status(folder.file("Private.nc")).permissions(), fs::perms(0600));
    EXPECT_EQ(fs::status(folder.file("Shared.nc")).permissions(), fs::perms(0664));
    EXPECT_EQ(fs::status(folder.file("New.nc")).permissions(),
              fs::status(folder.file("any-new-file")).permissions());
    // finished() has the default name here, so the comparison also relies on the program's name
    // not appearing in its lines.
    EXPECT_EQ(readBytes(folder.file("Private.nc")), crLfText(finished().getLines()));
}

// A child process is killed by its file size limit in the middle of an export, as a crash
// would end it; the next export into the folder takes away what it left, and only that.
TEST_F(GCodeFileTest, TemporariesOfAKilledExportAreRemovedByTheNextExportIntoTheFolder) {
    GCodeProgram large = program("Large");
    large.setSegmentPoints(
        pathAlong(std::vector<std::array<double, 3>>(500, {0.01, 0.02, 0}), Vector(0, 0, 1)));
    large.addFeedMoves(0.05);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The default action of SIGXFSZ also dumps core; a core limit of zero keeps the child from
        // leaving such a file behind.
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        const rlimit small{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &small);
        // A child inherits ignored signals. With SIGXFSZ ignored the write would fail and the
        // exporter could clean up, which is not the crash wanted here.
        std::signal(SIGXFSZ, SIG_DFL);
        try {
            writeProgramFiles({large}, folder.path());
        } catch (...) {
        }
        // Reached only when the signal did not end the child. _exit skips destructors and the rest
        // of the test run, so the child does not remove the folder the parent still uses; the
        // catch above serves the same end. The parent then sees a normal exit and its assertion
        // fails.
        _exit(0);
    }
    int status = 0;
    // Waiting also reaps the child. Until then a killed process still counts as existing, and its
    // temporary could be taken for that of a running writer.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
    const std::vector<std::string> left = contentsOf(folder.path());
    ASSERT_EQ(left.size(), 1u);
    // The process id in the temporary's name is what ties it to its writer, here the child that
    // has ended.
    EXPECT_THAT(left[0], ::testing::HasSubstr("/.gcode-" + std::to_string(child) + "-"));

    // A running writer's temporary and files not made by a writer stay.
    const std::string running = folder.file(".gcode-" + std::to_string(getppid()) + "-7.tmp");
    const std::vector<std::string> kept = {running, folder.file(".gcode-7.tmp"),
                                           folder.file("notes.tmp")};
    for (const std::string& file : kept) {
        std::ofstream(file) << "x";
    }
    writeProgramFiles({finished("Large")}, folder.path());
    std::vector<std::string> expected = kept;
    expected.push_back(folder.file("Large.nc"));
    // contentsOf returns sorted paths, so the expected list has to be sorted the same way.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(contentsOf(folder.path()), expected);
}

// The names of one set in writing order and the full message expected, with FOLDER standing for
// the scratch folder.
struct RefusedSet {
    const char* what;
    std::vector<std::string> names;
    std::string message;

    friend void PrintTo(const RefusedSet& set, std::ostream* out) { *out << set.what; }
};

class RefusedSetTest : public GCodeFileTest, public ::testing::WithParamInterface<RefusedSet> {};

TEST_P(RefusedSetTest, NoFileOfTheSetIsWrittenAndTheFolderStaysAsItWas) {
    // In each set "First" comes first and could be written by itself. Its old content therefore
    // reveals an export that replaces files one by one before it has checked the whole set.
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
        EXPECT_EQ(failure.what(), replaced(GetParam().message, "FOLDER", folder.path()));
    }
    EXPECT_EQ(contentsOf(folder.path()), before);
    EXPECT_EQ(readBytes(folder.file("First.nc")), "previous");
}

// The long name is just past the limit: 253 + 3 = 256 bytes against 255. In the shared-name set
// the clash lies between the second and third programs, so comparing with the first alone would
// miss it.
INSTANTIATE_TEST_SUITE_P(
    GCodeFile, RefusedSetTest,
    ::testing::Values(
        RefusedSet{"SharedName",
                   {"First", "Plate_Slot", "Plate_Slot"},
                   "Two programs are named \"Plate_Slot\": one file would replace the other. No "
                   "file was written."},
        RefusedSet{"SecondNameLeavesTheFolder",
                   {"First", "sub/Second"},
                   "Failed to open file. Path to file FOLDER. The file name sub/Second.nc holds "
                   "the character '/', which cannot stand in a file name."},
        RefusedSet{"SecondNameTooLong",
                   {"First", std::string(253, 'n')},
                   "Failed to open file. Path to file FOLDER. The file name " +
                       std::string(253, 'n') +
                       ".nc would be 256 bytes long; a file name takes at most 255 bytes."},
        RefusedSet{"SecondTargetIsAFolder",
                   {"First", "Folder"},
                   "Failed to open file. Path to file FOLDER. The file FOLDER/Folder.nc cannot "
                   "be written: Is a directory."}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(GCodeProgramTest, MoveThatIsNotAFiniteNumberIsRefusedNamingTheProgram) {
    // The lengths and speeds of 1e308 are finite as given, but the largest double is about
    // 1.8e308, so the conversion to millimetres or to mm/min makes them infinite. The check
    // therefore has to look at the converted values.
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
             // Replaces the ordinary point set by the loop below; the overflow appears when the
             // retract is added.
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
            // Unlike FAIL, this does not return from the test, so the remaining cases still run.
            ADD_FAILURE() << c.what << " was written";
        } catch (const Utils::Failed& failure) {
            EXPECT_STREQ(failure.what(), "Failed to add a move to the program Plate: a coordinate "
                                         "or the feed is not a finite number.")
                << c.what;
        }
        // A refused move must leave no line behind, not even one with some of its words.
        EXPECT_THAT(made.getLines(), ElementsAreArray(header)) << c.what;
    }
}

} // namespace
