#include "toolPathModel/gcode/ProgramBuilding.h"

#include "FileBytes.h"
#include "HostToolPath.h"
#include "TempFolder.h"
#include "TestData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

    Segment contour() const {
        return Segment("Contour", 0.04, false, true, sketch(2), boost::none);
    }
    Segment second() const { return Segment("Second", 0.02, false, false, sketch(6), boost::none); }
    // Flipped from a free end of an open line: the sketch yields no path points.
    Segment empty() const { return Segment("Empty", 0.02, true, true, sketch(6), point(7)); }

    std::string written(const GCodeProgram& program) const {
        program.writeToFile(folder.path());
        return readBytes(folder.file(program.getName() + ".nc"));
    }
    static std::string golden(const std::string& name) {
        return readBytes(testData("gcode/" + name));
    }

    TempFolder folder;
};

TEST_F(ProgramBuildingTest, WorkedExampleComesOutByteForByte) {
    const auto path = toolPath({contour(), second()});
    EXPECT_EQ(written(buildToolPathProgram(path)), golden("Toolpath.nc"));

    const std::vector<GCodeProgram> programs = buildSegmentPrograms(path);
    ASSERT_EQ(programs.size(), 2u);
    EXPECT_EQ(written(programs[0]), golden("Toolpath_Contour.nc"));
    EXPECT_EQ(written(programs[1]), golden("Toolpath_Second.nc"));
}

TEST_F(ProgramBuildingTest, SegmentWithoutPathPointsIsLeftOutAndTheNextIsApproachedFromClearance) {
    const auto path = toolPath({empty(), contour(), empty(), second()});
    EXPECT_EQ(written(buildToolPathProgram(path)), golden("Toolpath.nc"));

    const std::vector<GCodeProgram> programs = buildSegmentPrograms(path);
    ASSERT_EQ(programs.size(), 2u);
    EXPECT_EQ(programs[0].getName(), "Toolpath_Contour");
    EXPECT_EQ(programs[1].getName(), "Toolpath_Second");
}

TEST_F(ProgramBuildingTest, NothingToCutGivesTheEndLineAloneOrNoProgram) {
    const std::vector<std::vector<Segment>> cases = {{}, {empty()}};
    for (const auto& segments : cases) {
        const auto path = toolPath(segments);
        const GCodeProgram program = buildToolPathProgram(path);
        ASSERT_EQ(program.getLines().size(), 5u);
        EXPECT_EQ(program.getLines().back(), "N30 M30");
        EXPECT_TRUE(buildSegmentPrograms(path).empty());
    }
}

TEST_F(ProgramBuildingTest, SharedSpeedIsChosenPerSegmentAfterOneWithItsOwnSpeed) {
    const auto path = toolPath({second(), contour()});
    const GCodeProgram program = buildToolPathProgram(path);
    const auto& lines = program.getLines();
    // N30 approach, N40 plunge, N50 and N60 at the own speed, N70 retract, N80 travel,
    // N90 plunge, N100 and N110 at the shared speed.
    EXPECT_THAT(lines[6], HasSubstr("F1200.000000"));
    EXPECT_THAT(lines[7], HasSubstr("F1200.000000"));
    EXPECT_THAT(lines[11], HasSubstr("F3000.000000"));
    EXPECT_THAT(lines[12], HasSubstr("F3000.000000"));

    const std::vector<GCodeProgram> programs = buildSegmentPrograms(path);
    ASSERT_EQ(programs.size(), 2u);
    EXPECT_THAT(programs[1].getLines()[6], HasSubstr("F3000.000000"));
}

} // namespace
