/*
 * Checks the status bar widget against a pinned clock and a pinned battery level, first with only
 * the battery shown and then with the time switched on between two frames. Clock and battery are
 * set through static calls, so they are fixed before the first frame and released at the end.
 */
#include "game/framework/ui/status/StatusBarDisplay.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/testing/Harness.h"
#include "tests/game/framework/ui/UiTestObjects.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(StatusBarDisplay, ShowsTheBatteryAndTheLocalTimeWhenSwitchedOn) {
    engine::testing::Harness h;
    using namespace std::chrono;
    // 07:05 UTC with the local clock two hours ahead.
    engine::Clock::SetFixed(sys_days{year{2024} / 3 / 1} + hours(7) + minutes(5), minutes(120));
    engine::Device::SetBatteryLevelOverride(0.25f);

    auto scope = std::make_unique<engine::BuildScope>(); // closed below, before the first frame
    auto& bar = engine::GameObject::Create("StatusBar").AddComponent<Zanto::StatusBarDisplay>();
    auto& battery = engine::GameObject::Create("Battery", &bar.GetTransform());
    // Both parents start hidden, so the battery being active after the step is the bar's own
    // doing.
    battery.SetActive(false);
    battery.AddComponent<engine::RectTransform>();
    auto& fill = battery.AddComponent<engine::Image>();
    auto& time = engine::GameObject::Create("Time", &bar.GetTransform());
    time.SetActive(false);
    engine::Label& text = ui_test::MakeLabel("Text", time.GetTransform());
    bar.showBattery = true;
    bar.batteryParent = engine::Ref<engine::GameObject>(battery);
    bar.batteryFillImage = engine::Ref<engine::Image>(fill);
    bar.showTime = false;
    bar.timeParent = engine::Ref<engine::GameObject>(time);
    bar.timeText = engine::Ref<engine::Label>(text);
    scope.reset();

    h.Step();
    EXPECT_TRUE(battery.ActiveSelf());
    EXPECT_FALSE(time.ActiveSelf());
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.25f);
    // While the time is switched off its label is not written at all, not just hidden.
    EXPECT_EQ(text.Text(), "");
    bar.showTime = true;
    h.Step();
    // 07:05 plus the 120 minute offset gives 09:05, with the hour padded to two digits.
    EXPECT_EQ(text.Text(), "09:05");
    EXPECT_EQ(Zanto::StatusBarDisplay::ClockText(23, 59), "23:59");

    // An empty optional lifts the override, so later tests do not inherit 25 percent.
    engine::Device::SetBatteryLevelOverride(std::nullopt);
    engine::Clock::UseSystemClock();
}

} // namespace
