/*
 * Converts between UTC instants and ISO 8601 text in steps of 100 ns. Format splits an instant
 * into a date and a time of day; TryParse reads fixed positions up to the seconds, then walks the
 * optional fraction and zone. ParseFromTimestamp wraps TryParse and puts the current time in place
 * of bad text, so a caller that must tell the two apart uses TryParse itself. The current time
 * comes from UtcClock, so a replaced source shows up here too.
 */
#include "game/framework/datetime/DateTimeTools.h"

#include "engine/log/Log.h"

#include <chrono>
#include <cstdint>
#include <fmt/format.h>

namespace Zanto {
namespace {

using namespace std::chrono;
// One tick of the text form: a tenth of a microsecond.
using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;

// Takes exactly count decimal digits, with no sign or blanks, and leaves out untouched on failure.
// The length test comes first so the loop cannot index past the end.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& out) {
    if (at + count > text.size()) return false;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    out = value;
    return true;
}

} // namespace

std::string DateTimeTools::Format(UtcClock::TimePoint time) {
    // floor goes to the earlier tick and day, so the time of day is never negative, even before
    // 1970: one tick before the epoch gives 1969-12-31T23:59:59.9999999.
    const auto ticks = floor<Ticks>(time);
    const auto day = floor<days>(ticks);
    const year_month_day ymd{day};
    const hh_mm_ss<Ticks> clock{ticks - day};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                       clock.subseconds().count());
}

std::optional<UtcClock::TimePoint> DateTimeTools::TryParse(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // The order matters: the size test must run before text[4] and the later separators are
    // indexed directly.
    if (!Digits(text, 0, 4, y) || text.size() < 19 || text[4] != '-' || !Digits(text, 5, 2, mo) ||
        text[7] != '-' || !Digits(text, 8, 2, d) || (text[10] != 'T' && text[10] != ' ') ||
        !Digits(text, 11, 2, h) || text[13] != ':' || !Digits(text, 14, 2, mi) || text[16] != ':' ||
        !Digits(text, 17, 2, s))
        return std::nullopt;
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // The clock's own range ends in 2262; beyond a sane window a date is as good as garbage.
    if (!ymd.ok() || y < 1900 || y > 2200 || h > 23 || mi > 59 || s > 59) return std::nullopt;

    std::size_t at = 19;
    std::int64_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        int digits = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            // Digits past the seventh are skipped but not rounded, which also keeps the fraction
            // below one second.
            if (digits < 7) fraction = fraction * 10 + (text[at] - '0');
            ++digits;
            ++at;
        }
        if (digits == 0) return std::nullopt;
        // Scales a short fraction to ticks: ".5" is read as 5 and multiplied by ten six times,
        // giving 5,000,000 ticks, half a second.
        for (int i = digits; i < 7; ++i)
            fraction *= 10;
    }
    minutes offset{0};
    if (at < text.size()) {
        if (text[at] == 'Z' && at + 1 == text.size()) {
            ++at;
        } else if ((text[at] == '+' || text[at] == '-') && at + 6 == text.size() && text[at + 3] == ':') {
            int oh = 0, om = 0;
            if (!Digits(text, at + 1, 2, oh) || !Digits(text, at + 4, 2, om) || oh > 14 || om > 59)
                return std::nullopt;
            offset = hours{oh} + minutes{om};
            if (text[at] == '-') offset = -offset;
            at = text.size();
        } else {
            return std::nullopt;
        }
    }
    const auto local = sys_days{ymd} + hours{h} + minutes{mi} + seconds{s} + Ticks{fraction};
    // The offset is how far local time runs ahead of UTC, so it is subtracted: 10:00+02:00 becomes
    // 08:00 UTC.
    return time_point_cast<UtcClock::TimePoint::duration>(local - offset);
}

std::string DateTimeTools::GetTimestamp() {
    return Format(UtcClock::Now());
}

UtcClock::TimePoint DateTimeTools::ParseFromTimestamp(std::string_view timeStamp) {
    if (auto parsed = TryParse(timeStamp)) {
        engine::Log::Info("DateTime was: " + Format(*parsed));
        return *parsed;
    }
    engine::Log::Info("Failed to parse the timestamp string. Returning current UTC time...");
    return UtcClock::Now();
}

} // namespace Zanto
