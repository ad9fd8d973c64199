#pragma once
// Dates written the same way on every phone, whatever its language: "Thursday, 01 February 2024
// 09:30:00" (full date and time) and "Thursday, 01 February 2024 09:30" (full date, short time). A date
// kept as text in the preferences store must read back on the next run, also after the player switched
// the phone's language, so these never follow the phone's culture.

#include "engine/device/Clock.h"

#include <optional>
#include <string>
#include <string_view>

namespace Zanto {

class InvariantDateText {
public:
    InvariantDateText() = delete;

    // "dddd, dd MMMM yyyy HH:mm:ss"
    static std::string FullDateTime(const engine::DateTime& date);
    // "dddd, dd MMMM yyyy HH:mm"
    static std::string FullDateShortTime(const engine::DateTime& date);
    // Reads FullDateTime's form back; none for anything else, an impossible date or a weekday that does not
    // match the date.
    static std::optional<engine::DateTime> ParseFullDateTime(std::string_view text);
};

} // namespace Zanto
