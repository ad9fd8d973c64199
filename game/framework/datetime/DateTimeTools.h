#pragma once
// Round-trip date texts: ISO 8601 in UTC with seven fractional digits and a "Z"
// ("2024-03-05T07:08:09.1234567Z"), the form the timed-grant saves use.

#include "game/framework/datetime/UtcClock.h"

#include <optional>
#include <string>
#include <string_view>

namespace Zanto {

class DateTimeTools {
public:
    DateTimeTools() = delete;

    // The current UTC time as text.
    static std::string GetTimestamp();
    // The parsed time in UTC ("DateTime was: ..." in the log), or, when the text is no date, the current
    // UTC time with a line saying so.
    static UtcClock::TimePoint ParseFromTimestamp(std::string_view timeStamp);

    static std::string Format(UtcClock::TimePoint time);
    // "YYYY-MM-DDTHH:MM:SS", optional fraction (up to 7 digits are kept), then "Z", "+HH:MM", "-HH:MM" or
    // nothing (read as UTC). None for anything else, including dates that do not exist
    // and years outside 1900-2200.
    static std::optional<UtcClock::TimePoint> TryParse(std::string_view text);
};

} // namespace Zanto
