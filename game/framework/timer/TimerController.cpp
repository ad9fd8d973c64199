/*
 * Counts a timer down frame by frame and raises its events. SetupTimer stores the full time and
 * subscribes to state changes, CheckGameState switches counting on or off, and Update subtracts
 * the frame's time until nothing is left.
 */
#include "game/framework/timer/TimerController.h"

#include "engine/time/Time.h"
#include "game/framework/gamestate/GameStateEvents.h"
#include "game/framework/timer/TimerEvents.h"

namespace Zanto {

void TimerController::SetupTimer(float startTime) {
    totalTime = currentTimeLeft = startTime;
    // One listener however often a mode sets the timer up again.
    if (m_stateListener) return;
    engine::Ref<TimerController> self(this);
    m_stateListener = GameStateEvents::OnGameStateChange.Subscribe([self](GameState state) {
        if (TimerController* timer = self.Get()) timer->CheckGameState(state);
    });
}

void TimerController::CheckGameState(GameState newState) {
    isEnabled = HasFlag(statesWithTimerEnabled, newState);
}

void TimerController::AddTime(float secondsAmount) {
    currentTimeLeft += secondsAmount;
    if (TimerEvents::OnTimeAdded.HasListeners()) TimerEvents::OnTimeAdded.Invoke();
}

void TimerController::ResetTimer(bool enabledState) {
    isEnabled = enabledState;
    currentTimeLeft = totalTime;
    if (TimerEvents::OnTimerReset.HasListeners()) TimerEvents::OnTimerReset.Invoke();
}

void TimerController::Update() {
    if (!isEnabled || hasFinished) return;
    currentTimeLeft -= engine::Time::DeltaTime();
    if (TimerEvents::OnTimerUpdate.HasListeners()) TimerEvents::OnTimerUpdate.Invoke(currentTimeLeft);
    // The field is read again after the event, so a listener that calls AddTime can still keep the
    // timer from ending.
    if (currentTimeLeft <= 0.0f) {
        currentTimeLeft = 0.0f;
        // Set before the event is raised, so listeners already see a finished timer, and the test
        // at the top stops later frames from raising the end again.
        hasFinished = true;
        if (TimerEvents::OnTimerEnded.HasListeners()) TimerEvents::OnTimerEnded.Invoke();
    }
}

void TimerController::OnDestroy() {
    if (m_stateListener) GameStateEvents::OnGameStateChange.Unsubscribe(m_stateListener);
    m_stateListener = 0;
}

} // namespace Zanto
