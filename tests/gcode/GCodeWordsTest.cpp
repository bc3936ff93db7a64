/*
 * Holds the G-code number formatting to the digits that printf's "%f" gives, since both must round
 * the exact binary value in the same way. Fixed cases show the shape of a line, and a large set of
 * probes then goes through both the line formatter and the functions that round to whole
 * millionths. Those functions must also report when a result does not fit 64 bits. The last
 * fixture switches the process to a comma locale, where printf changes its separator and the
 * formatter must not.
 */
#include "toolPathModel/gcode/GCodeWords.h"
#include "toolPathModel/gcode/Millionths.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

using TestSupport::TempFolder;

std::string printfFixed(double value) {
    // The longest double in this notation has a sign, 309 digits, a point and 6 decimals, 317
    // characters in all, so nothing is cut. The separator follows the process locale.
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
    // Negative zero keeps its sign, as with printf. 0.0000004 is below half a millionth and
    // becomes zero, while 0.0000006 is above it and becomes one millionth.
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

// Random bit patterns over the magnitudes where the whole millionths fit 64 bits and beyond,
// exact ties at the seventh decimal, and neighbours of the rounding boundaries.
std::vector<double> fixedNotationProbes() {
    // The fixed seed gives the same values on each run, so a reported difference can be
    // reproduced.
    std::mt19937_64 random(20270102);
    std::vector<double> values;
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t mantissa = random() & ((std::uint64_t{1} << 52) - 1);
        // 1023 is the exponent bias of a double, so the values run from 2^-90 to just below 2^60.
        // Whole millionths stop fitting 64 bits near 1.8e13, which is about 2^44, so both sides of
        // that limit are covered.
        const std::uint64_t exponent = 1023 - 90 + random() % 150;
        const std::uint64_t bits = (random() & 1) << 63 | exponent << 52 | mantissa;
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        values.push_back(value);
    }
    // Small powers of two give exact ties. For example 2^-7 = 0.0078125 lies midway between 7812
    // and 7813 millionths, and rounding to even gives 0.007812.
    for (int power = 1; power <= 40; ++power) {
        for (const double odd : {1.0, 3.0, 5.0, 12345.0, 999999.0}) {
            values.push_back(std::ldexp(odd, -power));
            values.push_back(-std::ldexp(odd, -power));
        }
    }
    // 18446744073709.551615 is 2^64 - 1 millionths, the largest count that fits, and the last
    // value is the smallest positive double.
    for (const double boundary : {0.0000005, 0.0000015, 0.0000025, 1.0000005, 18446744073709.551615,
                                  18446744073709.552, 4.9406564584124654e-324}) {
        // Takes four neighbouring doubles from the boundary upwards, each with the one just below
        // it, so both sides of the rounding limit are tried.
        for (double value = boundary, k = 0; k < 4; ++k) {
            values.push_back(value);
            values.push_back(std::nextafter(value, 0.0));
            value = std::nextafter(value, 1e300);
        }
    }
    return values;
}

TEST(GCodeWords, DigitsAreThoseOfPrintfFixedAcrossMagnitudesAndTies) {
    int differing = 0;
    for (const double value : fixedNotationProbes()) {
        const std::string expected =
            "N10 G01 X" + printfFixed(value) + " Y0.000000 Z0.000000 F0.000000";
        const std::string line = formatLinearMove(10, value, 0, 0, 0);
        // Each difference is counted but just the first five are printed, which keeps a general
        // failure readable.
        if (line != expected && ++differing <= 5) {
            ADD_FAILURE() << std::hexfloat << value << ": " << line << " against " << expected;
        }
    }
    EXPECT_EQ(differing, 0);
}

// The millionths printf writes, when its digits fit 64 bits.
bool printfMillionths(double magnitude, std::uint64_t& millionths) {
    std::string digits = printfFixed(magnitude);
    // Without its point the text is the number of millionths: "1.500000" becomes 1500000. The
    // value must be finite, since "inf" has no point to erase.
    digits.erase(digits.find('.'), 1);
    // strtoull sets errno on overflow but does not clear it on success, so an older error would
    // look like one.
    errno = 0;
    char* end = nullptr;
    millionths = std::strtoull(digits.c_str(), &end, 10);
    return errno == 0 && *end == '\0';
}

// Each way of rounding the compiler offers, on the same numbers, so that a build without a
// 128-bit integer writes the same digits.
TEST(GCodeWords, EveryMillionthsRoundingGivesPrintfsDigitsAndRefusesWhatDoesNotFit) {
    using Rounding = bool (*)(double, std::uint64_t&);
    const struct {
        const char* name;
        Rounding round;
    } roundings[] = {
        {"two words", roundedMillionthsTwoWords},
#if defined(TOOLPATH_HAS_INT128)
        {"128 bits", roundedMillionthsWide},
#endif
    };
    std::vector<double> values = fixedNotationProbes();
    // Adds zero, values around and beyond the 64-bit limit, and infinity and NaN, which each
    // rounding must refuse.
    values.insert(values.end(), {0.0, 18446744073709.5515, 18446744073709.551616, 1e20,
                                 std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::quiet_NaN()});
    for (const auto& rounding : roundings) {
        int differing = 0;
        for (const double value : values) {
            const double magnitude = std::fabs(value);
            std::uint64_t expected = 0;
            // The finite check comes first, so printfMillionths does not see infinity or NaN.
            const bool fits = std::isfinite(magnitude) && printfMillionths(magnitude, expected);
            std::uint64_t millionths = 0;
            const bool rounded = rounding.round(magnitude, millionths);
            // The two must agree on whether the value fits; the numbers are compared only when it
            // does, as a refused result has no meaning.
            if ((rounded != fits || (fits && millionths != expected)) && ++differing <= 5) {
                ADD_FAILURE() << rounding.name << ": " << std::hexfloat << magnitude << " gave "
                              << rounded << " " << millionths << " against " << fits << " "
                              << expected;
            }
        }
        EXPECT_EQ(differing, 0) << rounding.name;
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
        // The C library looks up compiled locales under LOCPATH, so it has to be set before
        // setlocale is called.
        setenv("LOCPATH", folder.path().c_str(), 1);
        if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
            GTEST_SKIP() << "the compiled locale does not load";
        }
    }
    void TearDown() override {
        // Googletest calls TearDown after a skip in SetUp as well, so later tests get the "C"
        // locale back in either case.
        std::setlocale(LC_NUMERIC, "C");
        unsetenv("LOCPATH");
    }

    TempFolder folder;
};

TEST_F(CommaLocale, NumbersKeepThePointWhateverTheProcessLocale) {
    // Proves that the comma locale is in force; without it the next check would pass and show
    // nothing.
    ASSERT_EQ(printfFixed(1.5), "1,500000");
    EXPECT_EQ(formatLinearMove(20, 1.5, -2.25, 0, 6000),
              "N20 G01 X1.500000 Y-2.250000 Z0.000000 F6000.000000");
}

} // namespace
