/*
 * Checks the pure arithmetic behind timed grants and currency totals: how many grants an absence
 * earns, what they add up to, and when the next one may be due. The functions take plain values
 * and the current time as arguments, so no scene or clock is needed. Results outside the int range
 * must stop at its limits.
 */
#include "game/framework/economy/CurrencyMath.h"

#include <chrono>
#include <gtest/gtest.h>
#include <limits>

using Zanto::Economy::CurrencyMath;

namespace {
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
} // namespace

TEST(CurrencyMathTest, CatchUpRoundsElapsedPeriodsHalfToEvenPlusTheDueOne) {
    struct Case {
        double elapsed;
        std::int64_t period;
        std::int64_t grants;
    };
    const Case cases[] = {
        {2 * 3600 + 40 * 60, 3600, 4}, // 2.67 periods -> 3, plus 1
        {20 * 60, 3600, 1},            // 0.33 -> 0
        {2.5 * 3600, 3600, 3},         // 2.5 -> 2 (even)
        {3.5 * 3600, 3600, 5},         // 3.5 -> 4 (even)
        {0, 3600, 1},
        {1800, 3600, 1}, // 0.5 -> 0
        {5400, 3600, 3}, // 1.5 -> 2
    };
    for (const Case& c : cases)
        EXPECT_EQ(CurrencyMath::CatchUpGrants(c.elapsed, c.period), c.grants) << c.elapsed;
}

TEST(CurrencyMathTest, CatchUpIsClampedForAbsurdAbsences) {
    // Neither 1e30 / 60 nor infinity fits in a 64-bit count, so both stop at kMaxGrants. NaN and a
    // period of 0 give no usable quotient and fall back to the single due grant.
    EXPECT_EQ(CurrencyMath::CatchUpGrants(1e30, 60), CurrencyMath::kMaxGrants);
    EXPECT_EQ(CurrencyMath::CatchUpGrants(std::numeric_limits<double>::infinity(), 60),
              CurrencyMath::kMaxGrants);
    EXPECT_EQ(CurrencyMath::CatchUpGrants(std::numeric_limits<double>::quiet_NaN(), 60), 1);
    EXPECT_EQ(CurrencyMath::CatchUpGrants(1000, 0), 1);
}

TEST(CurrencyMathTest, TotalsAndSumsSaturateInsteadOfWrapping) {
    EXPECT_EQ(CurrencyMath::GrantTotal(4, 25), 100);
    EXPECT_EQ(CurrencyMath::GrantTotal(CurrencyMath::kMaxGrants, 1000), kMax);
    // Three times -kMax lies below the lowest int, so the total stops at kMin. A negative count
    // gives 0, not -50.
    EXPECT_EQ(CurrencyMath::GrantTotal(3, -kMax), kMin);
    EXPECT_EQ(CurrencyMath::GrantTotal(-5, 10), 0);

    EXPECT_EQ(CurrencyMath::Add(kMax - 5, 10), kMax);
    EXPECT_EQ(CurrencyMath::Add(kMin + 5, -10), kMin);
    EXPECT_EQ(CurrencyMath::Add(20, -30), -10);
    EXPECT_EQ(CurrencyMath::Add(0, std::numeric_limits<std::int64_t>::max()), kMax);
    EXPECT_EQ(CurrencyMath::Add(0, std::numeric_limits<std::int64_t>::min()), kMin);
}

TEST(CurrencyMathTest, ADueDateFromASetBackClockIsPulledInToOnePeriod) {
    using namespace std::chrono;
    const auto now = Zanto::UtcClock::TimePoint{} + hours(1000);
    // With a period of 3600 seconds a due date can be at most one hour ahead, so 30 hours becomes
    // 1. A date 59 minutes ahead is possible and stays, and a past date stays because catch-up
    // measures the absence from it.
    EXPECT_EQ(CurrencyMath::SaneResetDate(now + hours(30), now, 3600), now + hours(1));
    EXPECT_EQ(CurrencyMath::SaneResetDate(now + minutes(59), now, 3600), now + minutes(59));
    EXPECT_EQ(CurrencyMath::SaneResetDate(now - hours(5), now, 3600), now - hours(5));
}
