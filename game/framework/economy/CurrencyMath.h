#pragma once
// The arithmetic of amounts and timed grants. Amounts are 32-bit; sums and products are taken in 64 bits
// and saturate at the 32-bit limits, so a large grant can never wrap round into a negative amount.

#include "game/framework/datetime/UtcClock.h"

#include <cstdint>

namespace Zanto::Economy {

class CurrencyMath {
public:
    CurrencyMath() = delete;

    // Never more grants at once than this: any more would saturate the amount anyway.
    static constexpr std::int64_t kMaxGrants = 2147483647;

    static int Saturate(std::int64_t value);
    // current + amount, saturated.
    static int Add(int current, std::int64_t amount);

    // Grants due when an app starts `elapsedSeconds` after the due date: the elapsed periods, divided in
    // single precision and rounded half to even, plus the one that fell due. At least 1, at most
    // kMaxGrants.
    static std::int64_t CatchUpGrants(double elapsedSeconds, std::int64_t periodSeconds);
    // grants x amount, saturated.
    static int GrantTotal(std::int64_t grants, int amount);

    // A due date more than one period ahead can only come from a clock that was set back; it is pulled
    // in to now + one period so the grant does not stall for as long as the clock was wrong.
    static UtcClock::TimePoint SaneResetDate(UtcClock::TimePoint resetDate, UtcClock::TimePoint now,
                                             std::int64_t periodSeconds);
};

} // namespace Zanto::Economy
