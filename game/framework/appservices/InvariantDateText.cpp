/*
 * Writes dates as fixed English text and reads the long form back. Both writers share DatePart and
 * add their own time part. The parser walks the text once with small readers that share the
 * position `at`: each moves it forward only on a match, and the first mismatch ends the parse.
 * WeekdayOf serves both directions, supplying the name when writing and checking it when reading.
 */
#include "game/framework/appservices/InvariantDateText.h"

#include <array>
#include <chrono>
#include <cstdio>

namespace Zanto {
namespace {

// Sunday comes first because WeekdayOf's result, where Sunday is 0, is used as the index.
constexpr std::array<const char*, 7> kWeekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                               "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonths{"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};

// None for a date the calendar lacks, such as 30 February; 1 February 2024 gives 4, Thursday.
std::optional<unsigned> WeekdayOf(int year, int month, int day) {
    const std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month{unsigned(month)},
                                          std::chrono::day{unsigned(day)}};
    if (!ymd.ok()) return std::nullopt;
    return std::chrono::weekday{std::chrono::sys_days{ymd}}.c_encoding();
}

// An impossible date still yields text, with "?" for both names; ParseFullDateTime refuses such
// text because "?" is no weekday.
std::string DatePart(const engine::DateTime& d) {
    const auto weekday = WeekdayOf(d.year, d.month, d.day);
    const bool valid = weekday && d.month >= 1 && d.month <= 12;
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%s, %02d %s %04d", valid ? kWeekdays[*weekday] : "?", d.day,
                  valid ? kMonths[size_t(d.month - 1)] : "?", d.year);
    return buffer;
}

// Takes exactly `digits` digits, with no sign or space, so "1 " fails where "01" is needed. `out`
// may already be changed on failure, so callers must drop it.
bool ReadNumber(std::string_view text, size_t& at, size_t digits, int& out) {
    if (at + digits > text.size()) return false;
    out = 0;
    for (size_t i = at; i < at + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    at += digits;
    return true;
}

// `at` must not lie beyond the end of the text, or substr throws; the readers keep to this by
// advancing only over characters they matched.
bool ReadLiteral(std::string_view text, size_t& at, std::string_view literal) {
    if (text.substr(at, literal.size()) != literal) return false;
    at += literal.size();
    return true;
}

// Index of the name that `text` continues with at `at`, or -1.
template <size_t N> int ReadName(std::string_view text, size_t& at, const std::array<const char*, N>& names) {
    // The first match is the right one because no name in either table begins another.
    for (size_t i = 0; i < N; ++i) {
        if (ReadLiteral(text, at, names[i])) return static_cast<int>(i);
    }
    return -1;
}

} // namespace

std::string InvariantDateText::FullDateTime(const engine::DateTime& date) {
    char time[16];
    std::snprintf(time, sizeof time, " %02d:%02d:%02d", date.hour, date.minute, date.second);
    return DatePart(date) + time;
}

std::string InvariantDateText::FullDateShortTime(const engine::DateTime& date) {
    char time[16];
    std::snprintf(time, sizeof time, " %02d:%02d", date.hour, date.minute);
    return DatePart(date) + time;
}

// For "Thursday, 01 February 2024 09:30:00", the weekday is 4 and `at` 8, the day ends at 12, the
// month name at 21, the year at 26 and the seconds at 35, the full length. Text left over, or the
// short form without seconds, gives none.
std::optional<engine::DateTime> InvariantDateText::ParseFullDateTime(std::string_view text) {
    size_t at = 0;
    engine::DateTime d;
    const int weekday = ReadName(text, at, kWeekdays);
    if (weekday < 0 || !ReadLiteral(text, at, ", ") || !ReadNumber(text, at, 2, d.day) ||
        !ReadLiteral(text, at, " "))
        return std::nullopt;
    const int month = ReadName(text, at, kMonths);
    if (month < 0 || !ReadLiteral(text, at, " ") || !ReadNumber(text, at, 4, d.year) ||
        !ReadLiteral(text, at, " ") || !ReadNumber(text, at, 2, d.hour) || !ReadLiteral(text, at, ":") ||
        !ReadNumber(text, at, 2, d.minute) || !ReadLiteral(text, at, ":") ||
        !ReadNumber(text, at, 2, d.second) || at != text.size())
        return std::nullopt;
    d.month = month + 1;
    if (d.hour > 23 || d.minute > 59 || d.second > 59) return std::nullopt;
    const auto actual = WeekdayOf(d.year, d.month, d.day);
    if (!actual || static_cast<int>(*actual) != weekday) return std::nullopt;
    return d;
}

} // namespace Zanto
