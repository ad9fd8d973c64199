/*
 * Converts between instants and calendar fields with the std::chrono calendar types, and supplies
 * the current instant. Now, the local conversions and the setters share one process-wide state,
 * holding an optional fixed instant and an optional local offset; where either is empty, the
 * system clock or the system's zone rules take its place. Local conversion is the UTC conversion
 * shifted by the offset: ToLocal adds it, FromLocal subtracts it. The state has no lock.
 */
#include "engine/device/Clock.h"

#include <cstdio>
#include <ctime>

namespace engine {

namespace {

struct ClockState {
    // Independent of the offset: time can stand still while local time still follows the system's
    // zone.
    std::optional<Clock::TimePoint> fixed;
    std::optional<std::chrono::minutes> offset;
};

ClockState& S() {
    static ClockState s;
    return s;
}

using namespace std::chrono;

DateTime FromSysTime(sys_time<system_clock::duration> t) {
    // Rounds down, not towards zero, so instants before 1970 keep a positive time of day: one
    // millisecond before the epoch gives 1969-12-31 23:59:59.999.
    const auto midnight = floor<days>(t);
    const year_month_day ymd{midnight};
    const auto ms = duration_cast<milliseconds>(t - midnight);
    const hh_mm_ss<milliseconds> hms{ms};
    return {int(ymd.year()),
            int(unsigned(ymd.month())),
            int(unsigned(ymd.day())),
            int(hms.hours().count()),
            int(hms.minutes().count()),
            int(hms.seconds().count()),
            int(hms.subseconds().count())};
}

// Checks nothing. The month must be 1..12, but a day or time past its end carries over: hour 24
// becomes midnight of the next day.
sys_time<milliseconds> ToSysTime(const DateTime& d) {
    const sys_days date =
        std::chrono::year{d.year} / std::chrono::month{unsigned(d.month)} / std::chrono::day{unsigned(d.day)};
    return date + hours{d.hour} + minutes{d.minute} + seconds{d.second} + milliseconds{d.millisecond};
}

// Offset of local time from UTC at the instant `t`, by the system's zone rules.
seconds SystemOffset(Clock::TimePoint t) {
    const std::time_t tt = system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&tt, &local);
    return seconds{local.tm_gmtoff};
}

} // namespace

DateTime DateTime::AddDays(int n) const {
    // Counting in whole days handles month lengths and leap years: 2024-02-28 plus 2 gives
    // 2024-03-01.
    const sys_days shifted = sys_days{std::chrono::year{year} / std::chrono::month{unsigned(month)} /
                                      std::chrono::day{unsigned(day)}} +
                             days{n};
    const year_month_day ymd{shifted};
    DateTime out = *this;
    out.year = int(ymd.year());
    out.month = int(unsigned(ymd.month()));
    out.day = int(unsigned(ymd.day()));
    return out;
}

std::string DateTime::ToIso() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    // The length is tested first, so the fixed positions read here and below exist. A zone suffix
    // or fraction makes the text too long and is refused.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    auto number = [&](size_t at, size_t len, int& out) {
        out = 0;
        for (size_t i = at; i < at + len; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    DateTime d;
    if (!number(0, 4, d.year) || !number(5, 2, d.month) || !number(8, 2, d.day) || !number(11, 2, d.hour) ||
        !number(14, 2, d.minute) || !number(17, 2, d.second))
        return std::nullopt;
    const year_month_day ymd{std::chrono::year{d.year}, std::chrono::month{unsigned(d.month)},
                             std::chrono::day{unsigned(d.day)}};
    // ok() knows month lengths: 2023-02-29 is refused, 2024-02-29 passes.
    if (!ymd.ok() || d.hour > 23 || d.minute > 59 || d.second > 59) return std::nullopt;
    return d;
}

Clock::TimePoint Clock::Now() {
    const ClockState& s = S();
    return s.fixed ? *s.fixed : system_clock::now();
}

DateTime Clock::ToUtc(TimePoint t) {
    return FromSysTime(t);
}

DateTime Clock::ToLocal(TimePoint t) {
    const ClockState& s = S();
    const auto offset = s.offset ? duration_cast<seconds>(*s.offset) : SystemOffset(t);
    return FromSysTime(t + offset);
}

Clock::TimePoint Clock::FromUtc(const DateTime& utc) {
    return time_point_cast<system_clock::duration>(ToSysTime(utc));
}

Clock::TimePoint Clock::FromLocal(const DateTime& local) {
    const ClockState& s = S();
    const TimePoint asIfUtc = FromUtc(local);
    if (s.offset) return asIfUtc - *s.offset;
    // Two passes settle the offset across a daylight-saving change.
    TimePoint guess = asIfUtc - SystemOffset(asIfUtc);
    // With +1 changing to +2 at 01:00 UTC, local 01:30 first gets +2 and the guess 23:30 the day
    // before; there the offset is +1, giving the right 00:30 UTC.
    return asIfUtc - SystemOffset(guess);
}

void Clock::SetFixed(TimePoint utc, std::optional<std::chrono::minutes> localOffset) {
    S().fixed = utc;
    // Leaving the offset out also clears one set earlier.
    S().offset = localOffset;
}

void Clock::Advance(system_clock::duration by) {
    if (S().fixed) *S().fixed += by;
}

void Clock::UseSystemClock() {
    S() = ClockState{};
}
bool Clock::IsFixed() {
    return S().fixed.has_value();
}

} // namespace engine
