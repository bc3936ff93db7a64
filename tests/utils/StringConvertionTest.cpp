#include "utils/StringConvertion.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct EncodingCase {
    com::WString wide;
    std::string utf8;
};

class Utf8Encoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(Utf8Encoding, EncodesEachUnitOnItsOwnAndDecodesBack) {
    EXPECT_EQ(toUtf8(GetParam().wide), GetParam().utf8);
    EXPECT_EQ(toWString(GetParam().utf8), GetParam().wide);
}

INSTANTIATE_TEST_SUITE_P(
    Units, Utf8Encoding,
    ::testing::Values(EncodingCase{u"", ""}, EncodingCase{u"Toolpath 1", "Toolpath 1"},
                      EncodingCase{com::WString(1, u'\0') + u"a", std::string(1, '\0') + "a"},
                      EncodingCase{u"\u00E9", "\xC3\xA9"}, EncodingCase{u"\u07FF", "\xDF\xBF"},
                      EncodingCase{u"\u20AC", "\xE2\x82\xAC"},
                      EncodingCase{u"\uFEFFx", "\xEF\xBB\xBFx"},
                      // A pair is written as two three-byte sequences, a lone surrogate as one.
                      EncodingCase{u"\U0001F600", "\xED\xA0\xBD\xED\xB8\x80"},
                      EncodingCase{com::WString(1, char16_t(0xDC00)), "\xED\xB0\x80"}));

TEST(Utf8Decoding, FourByteSequenceBecomesASurrogatePair) {
    EXPECT_EQ(toWString("\xF0\x9F\x98\x80"), u"\U0001F600");
    EXPECT_EQ(toWString("\xF4\x8F\xBF\xBF"), u"\U0010FFFF");
}

class MalformedUtf8 : public ::testing::TestWithParam<std::string> {};

TEST_P(MalformedUtf8, ThrowsBadConversion) {
    try {
        toWString(GetParam());
        FAIL() << "no exception";
    } catch (const std::range_error& e) {
        EXPECT_STREQ(e.what(), "bad conversion");
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, MalformedUtf8,
                         ::testing::Values("\x80", "a\xBF", "\xE2\x82", "\xE2\x82x", "\xC3",
                                           "\xC3(", "\xF0\x9F\x98", "\xF4\x90\x80\x80",
                                           "\xF8\x88\x80\x80\x80", "\xFF", "\xC0\x80",
                                           "\xE0\x80\xAF"));

} // namespace
