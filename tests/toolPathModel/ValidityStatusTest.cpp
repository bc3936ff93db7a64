/*
 * Checks that combining two validity statuses gives Invalid as soon as one of them is Invalid, and
 * that the predicate recognises only Invalid.
 */
#include "toolPathModel/ValidityStatus.h"

#include <gtest/gtest.h>

namespace {

using CadAbstractionLayer::ValidityStatus;

TEST(ValidityStatus, CombinesToInvalidWhenEitherIsInvalid) {
    struct Case {
        ValidityStatus a;
        ValidityStatus b;
        ValidityStatus combined;
    };
    // The mixed pair appears in both orders, so a combination that returned just its first or just
    // its second argument would fail.
    const Case cases[] = {
        {ValidityStatus::Valid, ValidityStatus::Valid, ValidityStatus::Valid},
        {ValidityStatus::Invalid, ValidityStatus::Valid, ValidityStatus::Invalid},
        {ValidityStatus::Valid, ValidityStatus::Invalid, ValidityStatus::Invalid},
        {ValidityStatus::Invalid, ValidityStatus::Invalid, ValidityStatus::Invalid},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToolPathModel::combineStatus(c.a, c.b), c.combined);
    }
    EXPECT_TRUE(ToolPathModel::isInvalidStatus(ValidityStatus::Invalid));
    EXPECT_FALSE(ToolPathModel::isInvalidStatus(ValidityStatus::Valid));
}

} // namespace
