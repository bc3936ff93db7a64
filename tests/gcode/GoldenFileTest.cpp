// The golden comparison the program and stream tests rely on: a changed line is named with the
// actual file's path, and the switch rewrites generated goldens but never hand-made ones.
#include "GoldenFile.h"
#include "FileBytes.h"
#include "TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using ::testing::HasSubstr;
using TestSupport::Golden;
using TestSupport::matchesGolden;
using TestSupport::readBytes;

namespace {

const std::string golden = "N20 G00 Z50\r\nN30 G01 X1 F60\r\nN40 M30\r\n";
const std::string plantedChange = "N20 G00 Z50\r\nN30 G01 X2 F60\r\nN40 M30\r\n";

class GoldenFileTest : public ::testing::Test {
protected:
    void SetUp() override { std::ofstream(path, std::ios::binary) << golden; }
    void TearDown() override { unsetenv("TOOLPATH_REGENERATE_GOLDENS"); }

    TestSupport::TempFolder folder;
    // Named after the test: a golden outside the sources has its actual file written by name,
    // and the tests run side by side.
    const std::string path = folder.file(
        std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".nc");
};

} // namespace

TEST_F(GoldenFileTest, AChangedLineIsNamedAndTheActualTextIsWrittenWhereTheFailureSays) {
    const auto result = matchesGolden(plantedChange, path);
    ASSERT_FALSE(result);
    const std::string message = result.message();
    EXPECT_THAT(message, HasSubstr(".nc differs first at line 2"));
    EXPECT_THAT(message, HasSubstr("golden: N30 G01 X1 F60\\r\\n"));
    EXPECT_THAT(message, HasSubstr("actual: N30 G01 X2 F60\\r\\n"));
    const std::string marker = "actual file: ";
    const auto at = message.find(marker);
    ASSERT_NE(at, std::string::npos);
    const std::string written =
        message.substr(at + marker.size(), message.find('\n', at) - at - marker.size());
    EXPECT_EQ(readBytes(written), plantedChange);
    EXPECT_EQ(readBytes(path), golden);
}

TEST_F(GoldenFileTest, ALineMissingAtTheEndIsNamedAsTheEndOfTheFile) {
    const auto result = matchesGolden(golden.substr(0, golden.rfind("N40")), path);
    ASSERT_FALSE(result);
    EXPECT_THAT(result.message(), HasSubstr("differs first at line 3"));
    EXPECT_THAT(result.message(), HasSubstr("actual: (end of file)"));
}

TEST_F(GoldenFileTest, TheSwitchRewritesGeneratedGoldensOnlyAndNeverHandMadeOnes) {
    setenv("TOOLPATH_REGENERATE_GOLDENS", "1", 1);
    EXPECT_FALSE(matchesGolden(plantedChange, path, Golden::HandMade));
    EXPECT_EQ(readBytes(path), golden);
    EXPECT_TRUE(matchesGolden(plantedChange, path, Golden::Generated));
    EXPECT_EQ(readBytes(path), plantedChange);
    unsetenv("TOOLPATH_REGENERATE_GOLDENS");
    EXPECT_TRUE(matchesGolden(plantedChange, path));
}
