#include <gsl/gsl>

#include <gtest/gtest.h>

#include <memory>
#include <unordered_set>

namespace {

constexpr const char* precondition = "GSL: Precondition failure at ";

template <class F>
std::string failureText(F&& f) {
    try {
        f();
    } catch (const gsl::fail_fast& e) {
        return e.what();
    }
    return "";
}

TEST(NotNull, ThrowsFailFastWhenBuiltFromNull) {
    int* raw = nullptr;
    EXPECT_EQ(failureText([&] { gsl::not_null<int*> p(raw); }).rfind(precondition, 0), 0u);
    std::shared_ptr<int> empty;
    EXPECT_EQ(failureText([&] { gsl::not_null<std::shared_ptr<int>> p(empty); })
                  .rfind(precondition, 0),
              0u);
}

TEST(NotNull, FailFastIsALogicError) {
    int* raw = nullptr;
    EXPECT_THROW(gsl::not_null<int*>{raw}, std::logic_error);
}

TEST(NotNull, MovingLeavesTheSourceHoldingItsPointer) {
    gsl::not_null<std::shared_ptr<int>> a(std::make_shared<int>(7));
    gsl::not_null<std::shared_ptr<int>> b(std::move(a));
    EXPECT_EQ(*a, 7);
    EXPECT_EQ(*b, 7);
    EXPECT_EQ(a, b);
}

TEST(NotNull, HashesAndComparesByPointer) {
    int x = 0;
    int y = 0;
    std::unordered_set<gsl::not_null<int*>> set{gsl::not_null<int*>(&x)};
    EXPECT_EQ(set.count(gsl::not_null<int*>(&x)), 1u);
    EXPECT_EQ(set.count(gsl::not_null<int*>(&y)), 0u);
    EXPECT_NE(gsl::not_null<int*>(&x), gsl::not_null<int*>(&y));
}

TEST(Expects, ThrowsWithFileAndLine) {
    const auto text = failureText([] { Expects(1 + 1 == 3); });
    EXPECT_EQ(text.rfind(std::string(precondition) + __FILE__ + ": ", 0), 0u) << text;
}

} // namespace
