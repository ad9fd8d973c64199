/*
 * Checks the text form of UTC instants and the replaceable clock behind the current time.
 * Formatting and parsing are tested against each other and against fixed texts, while the
 * timestamp functions are run with a clock the test controls, so their results can be compared
 * exactly. Unreadable text gives an empty optional from TryParse, but the current time from
 * ParseFromTimestamp.
 */
#include "game/framework/datetime/DateTimeTools.h"

#include "engine/log/Log.h"
#include "engine/testing/Harness.h"

#include <chrono>
#include <gtest/gtest.h>

using namespace std::chrono;
using Zanto::DateTimeTools;
using Zanto::UtcClock;

namespace {
// The date is turned into a day count first and the time of day is added as durations, so the
// result is UTC and no local time zone is involved.
UtcClock::TimePoint At(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
    return sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s};
}
} // namespace

TEST(DateTimeToolsTest, FormatsSevenFractionDigitsAndReadsBackTheSameInstant) {
    // 123456 microseconds plus 700 nanoseconds is 0.1234567 s, which fills the seven digits
    // exactly, so the round trip loses nothing.
    const auto t = At(2024, 3, 5, 7, 8, 9) + microseconds(123456) + nanoseconds(700);
    EXPECT_EQ(DateTimeTools::Format(t), "2024-03-05T07:08:09.1234567Z");
    EXPECT_EQ(DateTimeTools::TryParse(DateTimeTools::Format(t)), t);
    EXPECT_EQ(DateTimeTools::Format(At(1999, 12, 31, 23, 59, 59)), "1999-12-31T23:59:59.0000000Z");
}

TEST(DateTimeToolsTest, ParsesZonesAndFractionsIntoUtc) {
    struct Case {
        const char* text;
        UtcClock::TimePoint expected;
    };
    // A text without a zone counts as UTC. Digits after the seventh are cut, not rounded:
    // .123456789 becomes .1234567. An offset is subtracted, so 07:08:09+02:00 is 05:08:09, and
    // 23:30 at -01:30 falls on 01:00 the next day.
    const Case cases[] = {
        {"2024-03-05T07:08:09Z", At(2024, 3, 5, 7, 8, 9)},
        {"2024-03-05T07:08:09", At(2024, 3, 5, 7, 8, 9)},
        {"2024-03-05 07:08:09.5Z", At(2024, 3, 5, 7, 8, 9) + milliseconds(500)},
        {"2024-03-05T07:08:09.123456789Z", At(2024, 3, 5, 7, 8, 9) + nanoseconds(123456700)},
        {"2024-03-05T07:08:09+02:00", At(2024, 3, 5, 5, 8, 9)},
        {"2024-03-05T23:30:00-01:30", At(2024, 3, 6, 1, 0, 0)},
        {"2024-02-29T00:00:00Z", At(2024, 2, 29)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateTimeTools::TryParse(c.text), c.expected) << c.text;
}

TEST(DateTimeToolsTest, RefusesWhatIsNoDate) {
    // Some of these have the right shape but impossible values, such as month 13, hour 24 or 29
    // February in a year that isn't a leap year. Others break the form, with a point without
    // digits, a doubled Z or a one-digit offset hour.
    for (const char* text : {"", "yesterday", "2024-03-05", "2024-13-01T00:00:00Z", "2023-02-29T00:00:00Z",
                             "2024-03-05T24:00:00Z", "2024-03-05T07:08:09.Z", "2024-03-05T07:08:09ZZ",
                             "2024-03-05T07:08:09+2:00", "9999-01-01T00:00:00Z", "2024-03-05T07:08:0x"})
        EXPECT_FALSE(DateTimeTools::TryParse(text).has_value()) << text;
}

TEST(DateTimeToolsTest, TimestampsFollowTheSettableClock) {
    engine::testing::Harness h;
    UtcClock::Scoped clock([] { return At(2030, 1, 2, 3, 4, 5); });
    EXPECT_EQ(DateTimeTools::GetTimestamp(), "2030-01-02T03:04:05.0000000Z");

    EXPECT_EQ(DateTimeTools::ParseFromTimestamp("2024-03-05T07:08:09Z"), At(2024, 3, 5, 7, 8, 9));
    EXPECT_TRUE(h.Logs().Contains("DateTime was: 2024-03-05T07:08:09.0000000Z"));
    // The fallback reads the same replaced clock, so the expected value is the fixed 2030 instant
    // and not the real time.
    EXPECT_EQ(DateTimeTools::ParseFromTimestamp("garbage"), At(2030, 1, 2, 3, 4, 5));
    EXPECT_TRUE(h.Logs().Contains("Failed to parse the timestamp string. Returning current UTC time..."));
}

TEST(UtcClockTest, FollowingTheEngineClockMovesWithHarnessTime) {
    engine::testing::Harness h;
    const auto start = At(2030, 6, 1);
    UtcClock::FollowEngineClock(start);
    EXPECT_EQ(UtcClock::Now(), start);
    h.StepSeconds(90.0, 0.25);
    // The clock is floored to whole seconds, so a fraction of a second above the 90 s stepped
    // doesn't matter.
    EXPECT_EQ(floor<seconds>(UtcClock::Now()), start + seconds(90));
    // The clock source is shared by the whole program, so it is put back before the harness that
    // drives it goes away.
    UtcClock::ResetSource();
    EXPECT_GT(UtcClock::Now(), At(2020, 1, 1));
}
