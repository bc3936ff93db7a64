#include "swImplementation/PersistentReference.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using SolidWorksImplementation::bytesToReferenceString;

TEST(ReferenceText, EveryByteIsWrittenInDecimalFollowedByOneSpace) {
    EXPECT_EQ(bytesToReferenceString({12, 0, 255}), "12 0 255 ");
    EXPECT_EQ(bytesToReferenceString({7}), "7 ");
    EXPECT_EQ(bytesToReferenceString({0, 0}), "0 0 ");
    EXPECT_EQ(bytesToReferenceString({}), "");
}

} // namespace
