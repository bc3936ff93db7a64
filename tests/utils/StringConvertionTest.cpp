/*
 * Checks text conversion between UTF-8, UTF-16 and BSTR, mostly through tables of byte sequences.
 * toUtf8 and toWString are held to be inverses even for lone surrogates, while
 * withPairedSurrogates works on UTF-8 bytes alone and changes only surrogate pairs spelt as two
 * three-byte groups. The BSTR tests cover null, length, ownership and failed allocation, using
 * hooks that count live strings and make the next allocation fail.
 */
#include "utils/StringConvertion.h"

#include <com/TestHooks.h>
#include <mfc/Exceptions.h>

#include <gsl/gsl>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct EncodingCase {
    com::WString wide;
    std::string utf8;
};

class Utf8Encoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(Utf8Encoding, EncodesAsStandardUtf8AndDecodesBack) {
    EXPECT_EQ(toUtf8(GetParam().wide), GetParam().utf8);
    // Decoding starts from the expected bytes, not from the output above, so matching errors in
    // the two directions cannot cancel out.
    EXPECT_EQ(toWString(GetParam().utf8), GetParam().wide);
}

// The cases sit at the limits of each length: U+07FF is the last two-byte character, U+10000 and
// U+10FFFF are the first and last that need a surrogate pair. U+FEFF is kept as text, not dropped
// as a byte order mark. The NUL is built by count because a literal would end there, and "b" is a
// literal of its own because the hex escape before it would take it as a further digit.
INSTANTIATE_TEST_SUITE_P(
    Units, Utf8Encoding,
    ::testing::Values(
        EncodingCase{u"", ""}, EncodingCase{u"Toolpath 1", "Toolpath 1"},
        EncodingCase{com::WString(1, u'\0') + u"a", std::string(1, '\0') + "a"},
        EncodingCase{u"\u00E9", "\xC3\xA9"}, EncodingCase{u"\u07FF", "\xDF\xBF"},
        EncodingCase{u"\u20AC", "\xE2\x82\xAC"}, EncodingCase{u"\uFEFFx", "\xEF\xBB\xBFx"},
        EncodingCase{u"\U0001F600", "\xF0\x9F\x98\x80"},
        EncodingCase{u"a\U00010000\U0010FFFFb", "a\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"
                                                "b"},
        // A lone surrogate, in any place, is the three-byte sequence of its value.
        EncodingCase{com::WString(1, char16_t(0xDC00)), "\xED\xB0\x80"},
        EncodingCase{com::WString(1, char16_t(0xD83D)), "\xED\xA0\xBD"},
        EncodingCase{com::WString{char16_t(0xD83D), u'x'}, "\xED\xA0\xBDx"},
        EncodingCase{com::WString{char16_t(0xDE00), char16_t(0xD83D)}, "\xED\xB8\x80\xED\xA0\xBD"},
        EncodingCase{com::WString{char16_t(0xD83D), char16_t(0xD83D), char16_t(0xDE00)},
                     "\xED\xA0\xBD\xF0\x9F\x98\x80"}));

TEST(Utf8Decoding, ThePairThatOlderVersionsWroteAsSixBytesIsReadAndWrittenBackAsFour) {
    // ED A0 BD is the unit D83D and ED B8 80 is DE00. Decoded one after the other they already
    // form the UTF-16 pair for U+1F600, so encoding the result gives four bytes and not the
    // original six.
    const std::string older = "Naht \xED\xA0\xBD\xED\xB8\x80";
    EXPECT_EQ(toWString(older), u"Naht \U0001F600");
    EXPECT_EQ(toUtf8(toWString(older)), "Naht \xF0\x9F\x98\x80");
}

struct StoredName {
    std::string stored;
    std::string standard;
};

class StoredNames : public ::testing::TestWithParam<StoredName> {};

TEST_P(StoredNames, OnlyPairsSpeltAsSixBytesAreRewritten) {
    EXPECT_EQ(withPairedSurrogates(GetParam().stored), GetParam().standard);
}

// D800 DC00 and DBFF DFFF are the lowest and highest pairs and become U+10000 and U+10FFFF. With
// two high surrogates before a low one, the first stays as it is and the second joins the low one,
// so a scan may step over only one group after a failed match. Malformed bytes such as FF 80 come
// back unchanged here, whereas toWString throws on malformed input.
INSTANTIATE_TEST_SUITE_P(
    Bytes, StoredNames,
    ::testing::Values(StoredName{"", ""}, StoredName{"Fr\xC3\xA4se 1", "Fr\xC3\xA4se 1"},
                      StoredName{"\xED\xA0\xBD\xED\xB8\x80", "\xF0\x9F\x98\x80"},
                      StoredName{"a\xED\xA0\x80\xED\xB0\x80"
                                 "b\xED\xAF\xBF\xED\xBF\xBF",
                                 "a\xF0\x90\x80\x80"
                                 "b\xF4\x8F\xBF\xBF"},
                      StoredName{"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
                      // Lone surrogates, pairs in the wrong order, cut or malformed bytes stay.
                      StoredName{"\xED\xA0\xBDx", "\xED\xA0\xBDx"},
                      StoredName{"\xED\xB8\x80\xED\xA0\xBD", "\xED\xB8\x80\xED\xA0\xBD"},
                      StoredName{"\xED\xA0\xBD\xED\xA0\xBD\xED\xB8\x80",
                                 "\xED\xA0\xBD\xF0\x9F\x98\x80"},
                      StoredName{"\xED\xA0\xBD\xED\xB8", "\xED\xA0\xBD\xED\xB8"},
                      StoredName{"\xED\xA0\xBD\xED\xB8x", "\xED\xA0\xBD\xED\xB8x"},
                      StoredName{"\xED\xA0", "\xED\xA0"}, StoredName{"\xFF\x80", "\xFF\x80"}));

TEST(Utf8Decoding, FourByteSequenceBecomesASurrogatePair) {
    EXPECT_EQ(toWString("\xF0\x9F\x98\x80"), u"\U0001F600");
    // This is the last valid code point. The next sequence, F4 90 80 80, is among the malformed
    // ones below.
    EXPECT_EQ(toWString("\xF4\x8F\xBF\xBF"), u"\U0010FFFF");
}

class MalformedUtf8 : public ::testing::TestWithParam<std::string> {};

TEST_P(MalformedUtf8, ThrowsBadConversion) {
    try {
        toWString(GetParam());
        // Reached only if nothing was thrown. An exception of another type passes the handler and
        // fails the test as well.
        FAIL() << "no exception";
    } catch (const std::range_error& e) {
        EXPECT_STREQ(e.what(), "bad conversion");
    }
}

// The sequences are stray continuation bytes, characters cut short by the end or by an ASCII byte,
// a value above U+10FFFF, lead bytes that UTF-8 does not have, and overlong forms: C0 80 would
// spell NUL and E0 80 AF would spell a slash.
INSTANTIATE_TEST_SUITE_P(Sequences, MalformedUtf8,
                         ::testing::Values("\x80", "a\xBF", "\xE2\x82", "\xE2\x82x", "\xC3",
                                           "\xC3(", "\xF0\x9F\x98", "\xF4\x90\x80\x80",
                                           "\xF8\x88\x80\x80\x80", "\xFF", "\xC0\x80",
                                           "\xE0\x80\xAF"));

TEST(BstrConversion, EmptyTextIsANullBstrAndBack) {
    EXPECT_EQ(toBSTR(std::string()).m_str, nullptr);
    EXPECT_EQ(toBSTR(com::WString()).m_str, nullptr);
    EXPECT_EQ(toWString(static_cast<BSTR>(nullptr)), com::WString());
}

TEST(BstrConversion, KeepsEveryUnitIncludingNuls) {
    const com::WString text = com::WString(u"a") + char16_t(0) + u"\u00E9";
    const CComBSTR bstr = toBSTR(text);
    // The units are a, NUL and U+00E9. A length measured up to the first NUL would be 1.
    ASSERT_EQ(bstr.Length(), 3u);
    EXPECT_EQ(toUtf8(bstr), std::string("a") + '\0' + "\xC3\xA9");
    EXPECT_EQ(toBSTR(std::string("\xE2\x82\xAC")).Length(), 1u);
}

TEST(BstrConversion, NullComBstrIsAPreconditionFailure) {
    // Unlike toWString, which reads a null BSTR as empty text, this overload requires a string. As
    // toBSTR returns null for empty text, callers have to test for that first.
    EXPECT_THROW(toUtf8(CComBSTR()), gsl::fail_fast);
}

TEST(BstrConversion, TakingABstrOverFreesIt) {
    const long before = com::test::liveBstrs();
    BSTR text = SysAllocStringLen(u"Sketch1", 7);
    // toWString frees the BSTR it is given, so text must be neither used nor freed after this
    // call.
    EXPECT_EQ(toWString(text), u"Sketch1");
    EXPECT_EQ(com::test::liveBstrs(), before);
}

TEST(BstrConversion, AllocationFailureIsTheClassLibrarysOutOfMemory) {
    com::test::failNextBstrAllocation();
    EXPECT_THROW(toBSTR(std::string("Toolpath")), CMemoryException);
    // Disarms the hook so that a failure still pending cannot hit a later test.
    com::test::clearFailures();
}

} // namespace
