// Base fixture of the platform tests: no injected failure carries over from another test,
// and whatever a test allocates or locks it must give back.
#pragma once

#include <com/TestHooks.h>

#include <gtest/gtest.h>

namespace PlatformTest {

class LeakCheck : public ::testing::Test {
protected:
    void SetUp() override {
        com::test::clearFailures();
        bstrs_ = com::test::liveBstrs();
        arrays_ = com::test::liveSafeArrays();
        locks_ = com::test::liveSafeArrayLocks();
    }
    void TearDown() override {
        com::test::clearFailures();
        EXPECT_EQ(com::test::liveBstrs(), bstrs_) << "BSTRs leaked";
        EXPECT_EQ(com::test::liveSafeArrays(), arrays_) << "arrays leaked";
        EXPECT_EQ(com::test::liveSafeArrayLocks(), locks_) << "locks left";
    }

private:
    long bstrs_ = 0;
    long arrays_ = 0;
    long locks_ = 0;
};

} // namespace PlatformTest
