/*
 * Tests the device settings and the clock, both of which are global state reached through static
 * calls. Each test changes them freely and TearDown puts them back, so the tests do not depend on
 * their order. Log messages are captured by the fixture, and the clock is fixed to a chosen
 * instant to make the date results repeatable.
 */
#include "engine/device/Device.h"
#include "engine/device/Clock.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace std::chrono;

namespace {

class DeviceTest : public ::testing::Test {
protected:
    // Expected errors stay off the test output; the LogCapture member still receives them.
    void SetUp() override { Log::SetEchoToStderr(false); }
    void TearDown() override {
        Device::Reset();
        Clock::UseSystemClock();
        Log::SetEchoToStderr(true);
    }
    LogCapture logs;
};

TEST_F(DeviceTest, PlatformDefaultsToAndroidAndIsChosenByName) {
    EXPECT_EQ(Device::Platform(), RuntimePlatform::Android);
    EXPECT_TRUE(Device::SetPlatform("iphone"));
    EXPECT_TRUE(Device::IsIPhone());
    EXPECT_FALSE(Device::SetPlatform("windows"));
    EXPECT_TRUE(Device::IsIPhone()) << "a bad name changes nothing";
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Unknown platform 'windows'"));
    EXPECT_TRUE(Device::SetPlatform("Android"));
    EXPECT_FALSE(Device::IsIPhone());
}

TEST_F(DeviceTest, FrameRateBatteryAndScreen) {
    EXPECT_DOUBLE_EQ(Device::FrameInterval(), 1.0 / 60);
    Device::SetTargetFrameRate(30);
    EXPECT_DOUBLE_EQ(Device::FrameInterval(), 1.0 / 30);
    // Zero is stored as -1, meaning no target, and the interval falls back to 1/60 s.
    Device::SetTargetFrameRate(0);
    EXPECT_EQ(Device::TargetFrameRate(), -1);
    EXPECT_DOUBLE_EQ(Device::FrameInterval(), 1.0 / 60);

    // The real level depends on the machine, so only its range can be checked; exact values need
    // the override, which is limited to 1.
    const float real = Device::BatteryLevel();
    EXPECT_GE(real, 0.0f);
    EXPECT_LE(real, 1.0f);
    Device::SetBatteryLevelOverride(0.25f);
    EXPECT_EQ(Device::BatteryLevel(), 0.25f);
    Device::SetBatteryLevelOverride(7.0f);
    EXPECT_EQ(Device::BatteryLevel(), 1.0f);

    // A zero width is refused, so the width keeps its default.
    Device::SetScreenSize(0, 100);
    EXPECT_EQ(Device::ScreenWidth(), 1080);
    Device::SetScreenSize(720, 1280);
    EXPECT_EQ(Device::ScreenHeight(), 1280);

    Device::SetNeverSleep(true); // no video subsystem here: remembered only
    EXPECT_TRUE(Device::NeverSleep());
}

TEST_F(DeviceTest, FixedClockGivesUtcAndLocalTimes) {
    const auto utc = Clock::FromUtc({2024, 1, 31, 23, 30, 15, 250});
    // A two-hour offset moves 23:30 on 31 January to 01:30 on 1 February, so the local day and
    // month both differ from UTC.
    Clock::SetFixed(utc, minutes(120));
    EXPECT_EQ(Clock::UtcNow(), (DateTime{2024, 1, 31, 23, 30, 15, 250}));
    EXPECT_EQ(Clock::LocalNow(), (DateTime{2024, 2, 1, 1, 30, 15, 250}));
    EXPECT_EQ(Clock::FromLocal(Clock::LocalNow()), utc);
    Clock::Advance(hours(24));
    EXPECT_EQ(Clock::UtcNow().day, 1);
    EXPECT_EQ(Clock::UtcNow().month, 2);

    // Without a fixed offset the system's zone applies; local and back is the same instant.
    Clock::SetFixed(utc);
    EXPECT_EQ(Clock::FromLocal(Clock::LocalNow()), utc);
}

TEST_F(DeviceTest, DateArithmeticCrossesMonthAndYearEnds) {
    struct Case {
        DateTime from;
        int days;
        DateTime to;
    };
    // 2024 is a leap year and 2023 is not, so the day after 28 February differs between them.
    // Negative days go back the same way, and the time of day is kept.
    const Case cases[] = {
        {{2024, 1, 31, 9, 30}, 1, {2024, 2, 1, 9, 30}}, {{2024, 2, 28, 9, 30}, 1, {2024, 2, 29, 9, 30}},
        {{2023, 2, 28, 9, 30}, 1, {2023, 3, 1, 9, 30}}, {{2023, 12, 31, 21, 0}, 1, {2024, 1, 1, 21, 0}},
        {{2024, 3, 1, 0, 0}, -1, {2024, 2, 29, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.from.AddDays(c.days), c.to) << c.from.ToIso();
}

TEST_F(DeviceTest, IsoTextRoundTripsAndRejectsNonsense) {
    // The text carries whole seconds, so d leaves the milliseconds out to compare equal after the
    // round trip.
    const DateTime d{2024, 2, 29, 9, 5, 7};
    EXPECT_EQ(d.ToIso(), "2024-02-29T09:05:07");
    EXPECT_EQ(DateTime::ParseIso(d.ToIso()), d);
    // Well-formed text is not enough: the day must exist in that year, the month must be at most
    // 12 and the hour below 24.
    for (const char* bad : {"", "2023-02-29T09:05:07", "2024-13-01T00:00:00", "2024-01-01 00:00:00",
                            "2024-01-01T24:00:00", "2024-01-01T00:00:0x"})
        EXPECT_FALSE(DateTime::ParseIso(bad).has_value()) << bad;
}

} // namespace
