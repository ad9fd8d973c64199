/*
 * Turns on the parents of the enabled parts once at start, then polls the device and the clock on
 * each Update. A part that is switched off is left as the scene has it, and an unset reference
 * skips its step.
 */
#include "game/framework/ui/status/StatusBarDisplay.h"

#include "engine/device/Clock.h"
#include "engine/device/Device.h"

#include <fmt/format.h>

namespace Zanto {

void StatusBarDisplay::Start() {
    if (showBattery)
        if (engine::GameObject* parent = batteryParent.Get()) parent->SetActive(true);
    if (showTime)
        if (engine::GameObject* parent = timeParent.Get()) parent->SetActive(true);
}

void StatusBarDisplay::Update() {
    if (showBattery)
        if (engine::Image* fill = batteryFillImage.Get()) fill->SetFillAmount(engine::Device::BatteryLevel());
    if (showTime)
        if (engine::Label* text = timeText.Get()) {
            // Read once, so hour and minute belong to the same moment.
            const engine::DateTime now = engine::Clock::LocalNow();
            text->SetText(ClockText(now.hour, now.minute));
        }
}

std::string StatusBarDisplay::ClockText(int hour, int minute) {
    return fmt::format("{:02}:{:02}", hour, minute);
}

} // namespace Zanto
