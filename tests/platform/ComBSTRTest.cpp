#include "ClassLibraryFailure.h"
#include "LeakCheck.h"

#include <atl/ComBSTR.h>

namespace {

using TestSupport::classLibraryFailureOf;
using ComBSTR = PlatformTest::LeakCheck;

TEST_F(ComBSTR, LengthZeroGivesANullStringAndANegativeLengthIsInvalid) {
    const CComBSTR empty(0, u"ignored");
    EXPECT_EQ(empty.m_str, nullptr);
    EXPECT_TRUE(!empty);
    EXPECT_EQ(classLibraryFailureOf([] { CComBSTR(-1, u"x"); }), E_INVALIDARG);
}

TEST_F(ComBSTR, LengthAndCopyKeepEmbeddedNuls) {
    const OLECHAR text[] = {u'a', 0, u'b'};
    const CComBSTR s(3, text);
    EXPECT_EQ(s.Length(), 3u);
    BSTR copy = s.Copy();
    EXPECT_NE(copy, s.m_str);
    EXPECT_EQ(com::WString(copy, SysStringLen(copy)), com::WString(text, 3));
    SysFreeString(copy);
    const CComBSTR copied(s);
    EXPECT_EQ(copied.Length(), 3u);
}

TEST_F(ComBSTR, NullAndEmptyTextsDiffer) {
    EXPECT_EQ(CComBSTR(static_cast<LPCOLESTR>(nullptr)).m_str, nullptr);
    const CComBSTR empty(u"");
    EXPECT_NE(empty.m_str, nullptr);
    EXPECT_EQ(empty.Length(), 0u);
}

TEST_F(ComBSTR, NarrowTextIsReadAsUtf8) {
    const CComBSTR s("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(com::WString(s.m_str, s.Length()), com::WString(u"\u00E9\u20AC\U0001F600"));
    const CComBSTR bad("a\x80z");
    EXPECT_EQ(com::WString(bad.m_str, bad.Length()), com::WString(u"a\uFFFDz"));
    EXPECT_EQ(CComBSTR(static_cast<const char*>(nullptr)).m_str, nullptr);
}

TEST_F(ComBSTR, FailedAllocationIsTheOutOfMemoryFailure) {
    com::test::failNextBstrAllocation();
    EXPECT_EQ(classLibraryFailureOf([] { CComBSTR(u"x"); }), E_OUTOFMEMORY);
    const CComBSTR s(u"x");
    com::test::failNextBstrAllocation();
    EXPECT_EQ(classLibraryFailureOf([&] { SysFreeString(s.Copy()); }), E_OUTOFMEMORY);
}

TEST_F(ComBSTR, DetachAttachAndEmptyPassOwnership) {
    CComBSTR s(u"one");
    BSTR raw = s.Detach();
    EXPECT_TRUE(!s);
    s.Attach(raw);
    EXPECT_EQ(static_cast<BSTR>(s), raw);
    s.Attach(SysAllocString(u"two"));
    EXPECT_EQ(com::WString(s), u"two");
    s.Empty();
    EXPECT_TRUE(!s);
}

TEST_F(ComBSTR, AddressIsForFillingAnEmptyString) {
    CComBSTR s;
    *&s = SysAllocString(u"filled");
    EXPECT_EQ(s.Length(), 6u);
    EXPECT_EQ(classLibraryFailureOf([&] { (void)&s; }), E_FAIL);
}

} // namespace
