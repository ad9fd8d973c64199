/*
 * Keeps a label in step with the countdown. Awake finds the label and subscribes to the tick and
 * end events, Start shows the time left without waiting for a tick, and the handlers write through
 * Format.
 */
#include "game/framework/timer/TimerDisplay.h"

#include "engine/core/GameObject.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/timer/TimerController.h"
#include "game/framework/timer/TimerEvents.h"

#include <cmath>
#include <fmt/format.h>

namespace Zanto {

void TimerDisplay::Awake() {
    textComponent = GetGameObject().GetComponent<engine::Label>();
    engine::Ref<TimerDisplay> self(this);
    m_update = TimerEvents::OnTimerUpdate.Subscribe([self](float time) {
        if (TimerDisplay* display = self.Get()) display->UpdateTimerDisplay(time);
    });
    m_ended = TimerEvents::OnTimerEnded.Subscribe([self] {
        if (TimerDisplay* display = self.Get()) display->TimerEnded();
    });
}

void TimerDisplay::Start() {
    TimerController* timer = TimerController::Instance.Get();
    if (!timer) {
        DebugsController::MissingReference("TimerController");
        return;
    }
    UpdateTimerDisplay(timer->currentTimeLeft);
}

void TimerDisplay::OnDestroy() {
    // The events are static and outlive this component, so its listeners are taken off here. A
    // zero id means that no subscription was made.
    if (m_update) TimerEvents::OnTimerUpdate.Unsubscribe(m_update);
    if (m_ended) TimerEvents::OnTimerEnded.Unsubscribe(m_ended);
    m_update = m_ended = 0;
}

std::string TimerDisplay::Format(float seconds) {
    // The last tick may overshoot below zero; the clock never shows a negative time.
    const float time = seconds > 0.0f ? seconds : 0.0f;
    // Both parts are rounded down: 125.9 gives 2 and 5, shown as "2:05", and 0.9 already shows
    // "0:00". There is no hour part, so 3600 gives "60:00".
    const auto minutes = static_cast<long long>(std::floor(time / 60.0f));
    const auto rest = static_cast<long long>(std::floor(std::fmod(time, 60.0f)));
    return fmt::format("{}:{:02}", minutes, rest);
}

void TimerDisplay::UpdateTimerDisplay(float newTime) {
    if (engine::Label* label = textComponent.Get()) label->SetText(Format(newTime));
}

void TimerDisplay::TimerEnded() {
    UpdateTimerDisplay(0.0f);
}

} // namespace Zanto
