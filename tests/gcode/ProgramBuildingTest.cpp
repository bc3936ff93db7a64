/*
 * Builds G-code programs from toolpaths on two sketched lines and checks them as files, as lines
 * and as refusals. The fixture supplies three kinds of segment: one at the shared speed, one at
 * its own speed and one without path points. Tests combine them into a toolpath, pass it to the
 * builder for one whole program and to the builder for one program per segment, and compare the
 * results. Where the bytes matter, the program is written to a temporary folder, read back and
 * held against a reference file.
 */
#include "toolPathModel/gcode/ProgramBuilding.h"

#include "FileBytes.h"
#include "GoldenFile.h"
#include "HostToolPath.h"
#include "TempFolder.h"
#include "TestData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ToolPathModel::Segment;

namespace {

using TestSupport::readBytes;
using TestSupport::TempFolder;
using TestSupport::testData;

// Sketch1 is one line from (10, 20) to (40, 20) mm, Sketch2 one from (60, 20) to (60, 50) mm,
// both on a plane whose normal is z.
class ProgramBuildingTest : public HostToolPath {
protected:
    ProgramBuildingTest() : HostToolPath("gcode/two-lines.json") {}

    // The last flag selects the toolpath's shared speed, so the segment's own 0.04 m/s (2400
    // mm/min) must not appear in a program. With the default toolpath it cuts at 0.05 m/s, which
    // is F3000.
    Segment contour() const {
        return Segment("Contour", 0.04, false, true, sketch(2), boost::none);
    }
    // Cuts at its own speed: 0.02 m/s times 60000 gives 1200 mm/min, unlike the shared 3000, so a
    // mixed-up speed shows in the output.
    Segment second() const { return Segment("Second", 0.02, false, false, sketch(6), boost::none); }
    // Flipped from a free end of an open line: the sketch yields no path points.
    Segment empty() const { return Segment("Empty", 0.02, true, true, sketch(6), point(7)); }

    // Goes through the real file, so line endings and the file name, which is the program's name
    // plus .nc, are checked along with the text.
    std::string written(const GCodeProgram& program) const {
        program.writeToFile(folder.path());
        return readBytes(folder.file(program.getName() + ".nc"));
    }
    // The worked example's programs, written by hand.
    static ::testing::AssertionResult matchesReference(const std::string& actual,
                                                       const std::string& name) {
        // HandMade keeps the regeneration switch from replacing a reference with the builder's own
        // output, after which the comparison would prove nothing.
        return TestSupport::matchesGolden(actual, testData("gcode/" + name),
                                          TestSupport::Golden::HandMade);
    }

    TempFolder folder;
};

TEST_F(ProgramBuildingTest, WorkedExampleComesOutByteForByte) {
    const auto path = toolPath({contour(), second()});
    EXPECT_TRUE(matchesReference(written(buildToolPathProgram(path)), "Toolpath.nc"));

    // Each segment also gets a program of its own, in toolpath order, named after the toolpath and
    // the segment with an underscore between them.
    const std::vector<GCodeProgram> programs = buildSegmentPrograms(path);
    ASSERT_EQ(programs.size(), 2u);
    EXPECT_TRUE(matchesReference(written(programs[0]), "Toolpath_Contour.nc"));
    EXPECT_TRUE(matchesReference(written(programs[1]), "Toolpath_Second.nc"));
}

TEST_F(ProgramBuildingTest, SegmentWithoutPathPointsIsLeftOutAndTheNextIsApproachedFromClearance) {
    // Empty segments stand both first and between the others, yet the reference is the one for the
    // toolpath without them. They may therefore add no line, leave no gap in the numbering and not
    // disturb the approach to the segment that follows.
    const auto path = toolPath({empty(), contour(), empty(), second()});
    EXPECT_TRUE(matchesReference(written(buildToolPathProgram(path)), "Toolpath.nc"));

    const std::vector<GCodeProgram> programs = buildSegmentPrograms(path);
    ASSERT_EQ(programs.size(), 2u);
    EXPECT_EQ(programs[0].getName(), "Toolpath_Contour");
    EXPECT_EQ(programs[1].getName(), "Toolpath_Second");
}

TEST_F(ProgramBuildingTest, BothBuildersNameTheSegmentsTheyLeaveOut) {
    const auto path = toolPath({empty(), contour(), second()});
    std::vector<std::string> leftOut;
    buildToolPathProgram(path, &leftOut);
    EXPECT_THAT(leftOut, ElementsAre("Empty"));
    // The list is appended to, not cleared: an entry from before the call has to survive it. A
    // caller that reuses one list across builds collects the names of all of them.
    leftOut = {"before"};
    buildSegmentPrograms(path, &leftOut);
    EXPECT_THAT(leftOut, ElementsAre("before", "Empty"));
}

// A G01 needs a feed above 0; a segment without a path gives no move and is not checked. The
// speed is blamed on its owner: the toolpath for the shared speed a segment uses.
TEST_F(ProgramBuildingTest, AFeedOfZeroOrBelowIsRefusedNamingTheSegmentOrTheToolpath) {
    struct Case {
        const char* name;
        std::vector<Segment> segments;
        double tcpSpeed;
        double freeMovementSpeed;
        std::string text;
    };
    const std::string segmentText =
        "The segment Second has a TCP speed of 0 or below, which is no valid G-code feed.";
    // In the first two cases a valid segment comes first, so the message has to name the segment
    // at fault and not simply the first one.
    const Case cases[] = {
        {"own speed 0",
         {contour(), Segment("Second", 0.0, false, false, sketch(6), boost::none)},
         0.05,
         0.1,
         segmentText},
        {"own speed below 0",
         {contour(), Segment("Second", -0.02, false, false, sketch(6), boost::none)},
         0.05,
         0.1,
         segmentText},
        {"shared speed 0, the segment's own above",
         {Segment("Second", 0.02, false, true, sketch(6), boost::none)},
         0.0,
         0.1,
         "The toolpath Toolpath has a TCP speed of 0 or below, which is no valid G-code feed for "
         "the segments that use the shared TCP speed."},
        {"free movement speed 0",
         {contour()},
         0.05,
         0.0,
         "The toolpath Toolpath has a free movement speed of 0 or below, which is no valid G-code "
         "feed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built directly because toolPath() fixes both speeds that the cases vary.
        const ToolPathModel::ToolPath path("Toolpath", 0.03, 0.02, c.tcpSpeed, 0.001,
                                           c.freeMovementSpeed, 0.0001, boost::none, c.segments);
        // Both builders have to refuse the same toolpath with the same text.
        for (const auto& build : {std::function<void()>([&] { buildToolPathProgram(path); }),
                                  std::function<void()>([&] { buildSegmentPrograms(path); })}) {
            try {
                build();
                ADD_FAILURE() << "no exception";
            } catch (const InvalidFeed& refused) {
                // The expected text is a std::string, so characters are compared here and not
                // pointers.
                EXPECT_EQ(refused.what(), c.text);
            }
        }
    }
    // Both speeds are 0, but the only segment yields no move, so no feed is ever needed.
    const ToolPathModel::ToolPath withoutMoves("Toolpath", 0.03, 0.02, 0.0, 0.001, 0.0, 0.0001,
                                               boost::none, {empty()});
    EXPECT_NO_THROW(buildToolPathProgram(withoutMoves));
}

TEST_F(ProgramBuildingTest, NothingToCutGivesTheEndLineAloneOrNoProgram) {
    // A toolpath without segments and one whose only segment has no path points must give the same
    // result.
    const std::vector<std::vector<Segment>> cases = {{}, {empty()}};
    for (const auto& segments : cases) {
        const auto path = toolPath(segments);
        const GCodeProgram program = buildToolPathProgram(path);
        // Four lines come before the end line, so N30 sits at index 4. The speed test below counts
        // its indexes from this.
        ASSERT_EQ(program.getLines().size(), 5u);
        EXPECT_EQ(program.getLines().back(), "N30 M30");
        EXPECT_TRUE(buildSegmentPrograms(path).empty());
    }
}

TEST_F(ProgramBuildingTest, SharedSpeedIsChosenPerSegmentAfterOneWithItsOwnSpeed) {
    const auto path = toolPath({second(), contour()});
    const GCodeProgram program = buildToolPathProgram(path);
    // The index is the line number divided by 10, plus 1: N50 is at 6, N60 at 7, N100 at 11 and
    // N110 at 12. A change to the opening lines shifts all of them.
    const auto& lines = program.getLines();
    // N30 approach, N40 plunge, N50 and N60 at the own speed, N70 retract, N80 travel,
    // N90 plunge, N100 and N110 at the shared speed.
    EXPECT_THAT(lines[6], HasSubstr("F1200.000000"));
    EXPECT_THAT(lines[7], HasSubstr("F1200.000000"));
    EXPECT_THAT(lines[11], HasSubstr("F3000.000000"));
    EXPECT_THAT(lines[12], HasSubstr("F3000.000000"));

    const std::vector<GCodeProgram> programs = buildSegmentPrograms(path);
    ASSERT_EQ(programs.size(), 2u);
    // The contour's own program starts its numbering afresh, so its first cut is at index 6 again,
    // although in the joint program it is at 11.
    EXPECT_THAT(programs[1].getLines()[6], HasSubstr("F3000.000000"));
}

} // namespace
