/*
 * Covers the step from a status code to an exception, and the exception types themselves. The
 * first tests check which codes make throwIfFailed throw and the text that ComStatusError builds
 * from message and code. The typed suite then runs over all five types and checks that they are
 * runtime errors but unrelated to each other, so a handler for one cannot swallow another.
 */
#include "utils/Exceptions.h"
#include "utils/ThrowIfFailed.h"

#include <gtest/gtest.h>

namespace {

std::string thrownText(HRESULT hr, const std::string& message) {
    try {
        throwIfFailed(hr, message);
    } catch (const Utils::ComStatusError& e) {
        return e.what();
    }
    return "no throw";
}

TEST(ThrowIfFailed, PassesEverySuccessCode) {
    // Success is decided by the sign bit alone, so 0x7FFFFFFF, the largest positive value, still
    // passes.
    for (HRESULT hr : {S_OK, S_FALSE, HRESULT{2}, HRESULT{0x7FFFFFFF}}) {
        EXPECT_NO_THROW(throwIfFailed(hr, "unused"));
    }
}

TEST(ThrowIfFailed, ReportsFailureCodesInSignedDecimal) {
    // E_FAIL is 0x80004005, which read as a signed 32-bit number is -2147467259.
    EXPECT_EQ(thrownText(E_FAIL, "Failed to get model view."),
              "Failed to get model view. error code : -2147467259");
    EXPECT_EQ(thrownText(E_INVALIDARG, "x"), "x error code : -2147024809");
    EXPECT_EQ(thrownText(E_OUTOFMEMORY, "x"), "x error code : -2147024882");
}

TEST(ComStatusError, ComposesItsTextOnce) {
    EXPECT_STREQ(Utils::ComStatusError("", E_FAIL).what(), " error code : -2147467259");
    // Built directly, the exception takes a success code as well. The check for failure belongs to
    // throwIfFailed.
    const Utils::ComStatusError exactSuccessFailure("Failed to get math utility.", S_FALSE);
    EXPECT_STREQ(exactSuccessFailure.what(), "Failed to get math utility. error code : 1");
    EXPECT_EQ(exactSuccessFailure.code(), S_FALSE);
}

template <class T>
class FailureType : public ::testing::Test {};
using FailureTypes = ::testing::Types<Utils::Failed, Utils::NullPtr, Utils::IncorrectUsage,
                                      Utils::NotImplemented, Utils::ComStatusError>;
TYPED_TEST_SUITE(FailureType, FailureTypes);


template <class T>
T makeFailure() {
    // The branch has to be chosen at compile time, because ComStatusError needs a code and the
    // other types are built from the message alone.
    if constexpr (std::is_same_v<T, Utils::ComStatusError>) {
        return T("message", E_FAIL);
    } else {
        return T("message");
    }
}

// Which of the five types a handler for type U receives when T is thrown.
template <class T, class U>
bool caughtAs() {
    try {
        throw makeFailure<T>();
    } catch (const U&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Others is deduced from the type list. For NullPtr, second in the list, both arrays have to read
// false, true, false, false, false.
template <class T, class... Others>
void expectCaughtOnlyByItsOwnType(::testing::Types<Others...>) {
    const bool caught[] = {caughtAs<T, Others>()...};
    const bool same[] = {std::is_same_v<T, Others>...};
    for (std::size_t i = 0; i < sizeof...(Others); ++i) {
        EXPECT_EQ(caught[i], same[i]);
    }
}

TYPED_TEST(FailureType, IsCaughtAsRuntimeErrorAndExceptionButNotAsAnother) {
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_TRUE((caughtAs<TypeParam, std::runtime_error>()));
    EXPECT_TRUE((caughtAs<TypeParam, std::exception>()));
    expectCaughtOnlyByItsOwnType<TypeParam>(FailureTypes{});
}

TYPED_TEST(FailureType, CarriesItsMessage) {
    const std::string text = makeFailure<TypeParam>().what();
    // Only the start is compared, since ComStatusError appends its code to the message.
    EXPECT_EQ(text.rfind("message", 0), 0u);
}

} // namespace
