#pragma once
// Wall-clock time for the game: now in UTC and in local time, as calendar fields. Tests fix the clock
// (and the local offset from UTC) so date arithmetic is checked without waiting for midnight.
// This is the calendar clock only; frame time is engine::Time.

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A calendar date and time of day, in whichever zone it was taken (UTC or local).
struct DateTime {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    // The same time of day `days` calendar days later (or earlier), across month and year ends.
    DateTime AddDays(int days) const;
    // "YYYY-MM-DDTHH:MM:SS" (milliseconds are dropped).
    std::string ToIso() const;
    // Reads ToIso's form; none for anything else or for an impossible date.
    static std::optional<DateTime> ParseIso(std::string_view text);

    auto operator<=>(const DateTime&) const = default;
};

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    static DateTime UtcNow() { return ToUtc(Now()); }
    static DateTime LocalNow() { return ToLocal(Now()); }

    static DateTime ToUtc(TimePoint t);
    static DateTime ToLocal(TimePoint t);
    // The instant a local date and time names (the system's zone rules, or the fixed offset).
    static TimePoint FromLocal(const DateTime& local);
    static TimePoint FromUtc(const DateTime& utc);

    // Tests: stop the clock at `utc`; with an offset, local time is UTC plus that offset (else the
    // system's zone applies).
    static void SetFixed(TimePoint utc, std::optional<std::chrono::minutes> localOffset = std::nullopt);
    // Moves a fixed clock on (no effect on the system clock).
    static void Advance(std::chrono::system_clock::duration by);
    static void UseSystemClock();
    static bool IsFixed();
};

} // namespace engine
