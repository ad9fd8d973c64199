#pragma once
// The minutes-and-seconds text of countdowns: "02m 06s", or "05s" when the minutes are hidden.

#include <string>

namespace Zanto {

class TimeExtensions {
public:
    TimeExtensions() = delete;

    // Seconds are rounded up, so a countdown shows 1s until it is really over; a rounded-up 60 is carried
    // into the minutes ("02m 00s", never "01m 60s"). Negative or not-a-number input reads as 0.
    static std::string ToHMS(float seconds, bool showMinutesWhenZero);
};

} // namespace Zanto
