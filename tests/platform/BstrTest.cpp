#include "LeakCheck.h"

#include <com/Bstr.h>

namespace {

using Bstr = PlatformTest::LeakCheck;

TEST_F(Bstr, LengthCountsEmbeddedNulsAndTheStringStaysTerminated) {
    const OLECHAR text[] = {u'a', 0, u'b', 0, u'c'};
    BSTR s = SysAllocStringLen(text, 5);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(SysStringLen(s), 5u);
    EXPECT_EQ(SysStringByteLen(s), 10u);
    EXPECT_EQ(com::WString(s, 5), com::WString(text, 5));
    EXPECT_EQ(s[5], 0);
    SysFreeString(s);
}

TEST_F(Bstr, NullCountsAsEmptyAndFreeingItIsANoOp) {
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    EXPECT_EQ(SysStringByteLen(nullptr), 0u);
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    SysFreeString(nullptr);
}

TEST_F(Bstr, AllocationStopsAtTheFirstNulOfItsSource) {
    BSTR s = SysAllocString(u"ab\0cd");
    EXPECT_EQ(SysStringLen(s), 2u);
    SysFreeString(s);
    BSTR empty = SysAllocString(u"");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(SysStringLen(empty), 0u);
    SysFreeString(empty);
}

TEST_F(Bstr, NullSourceGivesTheRequestedNumberOfUnits) {
    BSTR s = SysAllocStringLen(nullptr, 4);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(SysStringLen(s), 4u);
    EXPECT_EQ(s[4], 0);
    SysFreeString(s);
}

TEST_F(Bstr, ReallocationMayTakeItsTextFromTheOldString) {
    BSTR s = SysAllocString(u"hello world");
    ASSERT_EQ(SysReAllocStringLen(&s, s + 6, 5), TRUE);
    EXPECT_EQ(com::WString(s, SysStringLen(s)), u"world");
    SysFreeString(s);
}

TEST_F(Bstr, InjectedAllocationFailureHitsOnlyTheNextAllocation) {
    com::test::failNextBstrAllocation();
    EXPECT_EQ(SysAllocString(u"x"), nullptr);
    BSTR s = SysAllocString(u"x");
    ASSERT_NE(s, nullptr);
    com::test::failNextBstrAllocation();
    EXPECT_EQ(SysReAllocStringLen(&s, u"longer", 6), FALSE);
    EXPECT_EQ(com::WString(s, SysStringLen(s)), u"x");
    SysFreeString(s);
}

TEST_F(Bstr, LiveCounterFollowsAllocationAndFree) {
    const long before = com::test::liveBstrs();
    BSTR s = SysAllocString(u"x");
    EXPECT_EQ(com::test::liveBstrs(), before + 1);
    SysFreeString(s);
    EXPECT_EQ(com::test::liveBstrs(), before);
}

} // namespace
