#include "game/framework/helpers/TimeExtensions.h"

#include <cmath>
#include <cstdint>
#include <fmt/format.h>

namespace Zanto {

std::string TimeExtensions::ToHMS(float seconds, bool showMinutesWhenZero) {
    // A timer that ran past its end, or a broken value, must not become a negative or undefined count.
    double total = std::isfinite(seconds) ? static_cast<double>(seconds) : 0.0;
    if (total < 0.0) total = 0.0;
    // Far beyond any countdown, and keeps the whole-number casts below defined.
    if (total > 1e12) total = 1e12;
    std::int64_t m = static_cast<std::int64_t>(std::floor(total / 60.0));
    std::int64_t s = static_cast<std::int64_t>(std::ceil(total - static_cast<double>(m) * 60.0));
    if (s >= 60) {
        m += s / 60;
        s %= 60;
    }
    std::string text;
    if (m != 0 || showMinutesWhenZero) text = fmt::format("{:02}m ", m);
    return text + fmt::format("{:02}s", s);
}

} // namespace Zanto
