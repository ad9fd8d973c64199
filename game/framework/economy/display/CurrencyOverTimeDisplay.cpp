/*
 * Writes the time left until a timed grant into a label on each update. Start looks up the
 * controller once, and Update then reads its Reset_date directly, so a moved due date shows
 * without an event. The countdown comes from ToTimerString and is placed inside the designer's
 * sentence when HasTextFormat is set.
 */
#include "game/framework/economy/display/CurrencyOverTimeDisplay.h"

#include "engine/core/GameObject.h"
#include "game/framework/datetime/UtcClock.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/economy/CurrenciesOverTimeProvider.h"

#include <cmath>
#include <cstdint>
#include <fmt/format.h>

namespace Zanto::Economy {

void CurrencyOverTimeDisplay::OnValidate() {
    if (!displayText) displayText = GetGameObject().GetComponent<engine::Label>();
}

void CurrencyOverTimeDisplay::Start() {
    Setup();
}

void CurrencyOverTimeDisplay::Setup() {
    CurrenciesOverTimeProvider* provider = CurrenciesOverTimeProvider::Instance.Get();
    if (!provider) {
        DebugsController::MissingReference("CurrenciesOverTimeProvider");
        return;
    }
    ListeningController = provider->GetControllerBySettings(TargetSettings.get());
}

void CurrencyOverTimeDisplay::Update() {
    CurrencyOverTimeController* controller = ListeningController.Get();
    engine::Label* label = displayText.Get();
    // If Setup found no controller, the label keeps whatever text it had.
    if (!controller || !label) return;
    const std::string countdown = ToTimerString(controller->Reset_date - UtcClock::Now(), false);
    if (!HasTextFormat) {
        label->SetText(countdown);
        return;
    }
    const int amount = controller->settings ? controller->settings->Amount : 0;
    try {
        // The pattern is known only at run time, so fmt::runtime skips the compile-time check and
        // a bad pattern throws instead.
        label->SetText(fmt::format(fmt::runtime(textWrapper), amount, countdown));
    } catch (const fmt::format_error& error) {
        // A designer's broken sentence must not hide the countdown itself.
        if (!m_reportedWrapper) {
            DebugsController::Send("CurrencyOverTimeDisplay: the text wrapper \"" + textWrapper +
                                       "\" does not format: " + error.what(),
                                   DebugType::Error);
            m_reportedWrapper = true;
        }
        label->SetText(countdown);
    }
}

// The limits are strict: exactly 3600 seconds is not above one hour and gives "60min 00s", while
// 3601 gives "1h 00min". Likewise 86400 gives "24h 00min", and 93784 (1 day, 2 hours, 3 minutes, 4
// seconds) gives "1d 02h".
std::string CurrencyOverTimeDisplay::ToTimerString(std::chrono::duration<double> span, bool ignoreSeconds) {
    // A grant that is overdue has a negative span, which reads as "0s".
    const double seconds = span.count() > 0.0 ? span.count() : 0.0;
    const double totalMinutes = seconds / 60.0, totalHours = seconds / 3600.0, totalDays = seconds / 86400.0;
    const auto whole = static_cast<std::int64_t>(std::floor(seconds));
    const int hoursPart = static_cast<int>(whole / 3600 % 24);
    const int minutesPart = static_cast<int>(whole / 60 % 60);
    const int secondsPart = static_cast<int>(whole % 60);
    if (totalDays > 1.0) return fmt::format("{}d {:02}h", static_cast<std::int64_t>(totalDays), hoursPart);
    // With ignoreSeconds a short span stays in this form: 90 seconds gives "0h 01min".
    if (totalHours > 1.0 || ignoreSeconds)
        return fmt::format("{}h {:02}min", static_cast<std::int64_t>(totalHours), minutesPart);
    if (totalMinutes > 1.0)
        return fmt::format("{}min {:02}s", static_cast<std::int64_t>(totalMinutes), secondsPart);
    return fmt::format("{}s", whole);
}

} // namespace Zanto::Economy
