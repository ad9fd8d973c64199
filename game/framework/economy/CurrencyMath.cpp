/*
 * Does the arithmetic behind balances and timed grants without keeping any state. For a late
 * start, CatchUpGrants turns the delay into a number of grants and GrantTotal turns that into an
 * amount.
 */
#include "game/framework/economy/CurrencyMath.h"

#include <chrono>
#include <cmath>
#include <limits>

namespace Zanto::Economy {
namespace {

float RoundHalfEven(float value) {
    const float rounded = std::round(value); // halves away from zero
    if (std::fabs(value - std::trunc(value)) == 0.5f) return 2.0f * std::round(value / 2.0f);
    return rounded;
}

} // namespace

int CurrencyMath::Saturate(std::int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int CurrencyMath::Add(int current, std::int64_t amount) {
    // |amount| is at most 2^63; clamp first so the sum itself cannot overflow.
    const std::int64_t limit = std::int64_t{1} << 40;
    // The clamp cannot change the result: 2^40 plus any int still lies beyond the int range.
    if (amount > limit) amount = limit;
    if (amount < -limit) amount = -limit;
    return Saturate(static_cast<std::int64_t>(current) + amount);
}

std::int64_t CurrencyMath::CatchUpGrants(double elapsedSeconds, std::int64_t periodSeconds) {
    // Written as a negated comparison so that NaN also ends here.
    if (periodSeconds <= 0 || !(elapsedSeconds > 0.0)) return 1;
    const float periods = static_cast<float>(elapsedSeconds) / static_cast<float>(periodSeconds);
    const float n = RoundHalfEven(periods);
    // Tested before the cast, because converting an infinite or too large float to an integer is
    // undefined.
    if (!std::isfinite(n) || n >= static_cast<float>(kMaxGrants - 1)) return kMaxGrants;
    return static_cast<std::int64_t>(n) + 1;
}

int CurrencyMath::GrantTotal(std::int64_t grants, int amount) {
    if (grants > kMaxGrants) grants = kMaxGrants;
    if (grants < 0) grants = 0;
    return Saturate(grants * static_cast<std::int64_t>(amount)); // at most 2^31 x 2^31: fits
}

UtcClock::TimePoint CurrencyMath::SaneResetDate(UtcClock::TimePoint resetDate, UtcClock::TimePoint now,
                                                std::int64_t periodSeconds) {
    const auto latest = now + std::chrono::seconds(periodSeconds);
    return resetDate > latest ? latest : resetDate;
}

} // namespace Zanto::Economy
