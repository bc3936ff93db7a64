#include "toolPathModel/gcode/GCodeWords.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

using TestSupport::TempFolder;

std::string printfFixed(double value) {
    char text[512];
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

TEST(GCodeWords, LinearMoveIsTheNumberThenG01XYZAndFeedEachAfterOneBlank) {
    EXPECT_EQ(formatLinearMove(30, 10, 20, 30, 6000),
              "N30 G01 X10.000000 Y20.000000 Z30.000000 F6000.000000");
    EXPECT_EQ(formatProgramEnd(2147483640), "N2147483640 M30");
}

TEST(GCodeWords, NumbersHaveSixDecimalsASignOnlyWhenNegativeAndNoExponent) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {-0.0, "-0.000000"},           {1234.5, "1234.500000"},
        {-2.5, "-2.500000"},           {0.0000004, "0.000000"},
        {0.0000006, "0.000001"},       {1e20, "100000000000000000000.000000"},
        {3000.0000004, "3000.000000"}, {0.1 + 0.2, "0.300000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatLinearMove(10, c.value, 0, 0, 0),
                  std::string("N10 G01 X") + c.text + " Y0.000000 Z0.000000 F0.000000")
            << c.text;
    }
}

TEST(GCodeWords, DigitsAreThoseOfPrintfFixed) {
    const double values[] = {1.0 / 3.0,
                             -2.0 / 3.0,
                             0.0000005,
                             0.0000015,
                             123456.7890125,
                             1e15 + 0.3,
                             -1e-300,
                             1.7976931348623157e308,
                             -1.7976931348623157e308,
                             2.5,
                             0.125};
    for (const double value : values) {
        // The largest negative double in every word gives the longest line there is.
        EXPECT_EQ(formatLinearMove(2147483640, value, value, value, value),
                  "N2147483640 G01 X" + printfFixed(value) + " Y" + printfFixed(value) + " Z" +
                      printfFixed(value) + " F" + printfFixed(value));
    }
}

// A locale whose decimal separator is a comma, compiled for this test; empty when the
// machine has no locale sources to compile it from.
class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string command =
            "localedef -i de_DE -f UTF-8 " + folder.file("de_DE.UTF-8") + " >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) {
            GTEST_SKIP() << "no de_DE locale source to compile";
        }
        setenv("LOCPATH", folder.path().c_str(), 1);
        if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
            GTEST_SKIP() << "the compiled locale does not load";
        }
    }
    void TearDown() override {
        std::setlocale(LC_NUMERIC, "C");
        unsetenv("LOCPATH");
    }

    TempFolder folder;
};

TEST_F(CommaLocale, NumbersKeepThePointWhateverTheProcessLocale) {
    ASSERT_EQ(printfFixed(1.5), "1,500000");
    EXPECT_EQ(formatLinearMove(20, 1.5, -2.25, 0, 6000),
              "N20 G01 X1.500000 Y-2.250000 Z0.000000 F6000.000000");
}

} // namespace
