#pragma once
// A scene's countdown in scaled game time. It counts only while every flag of the game state is one of
// statesWithTimerEnabled (so a pause holds it), announces each tick and its end through TimerEvents, and
// stays finished once the time has run out.

#include "game/framework/gamestate/GameState.h"
#include "game/framework/singletons/SceneSingleton.h"

namespace Zanto {

class TimerController : public SceneSingleton<TimerController> {
public:
    static constexpr int ExecutionOrder = -100;

    GameState statesWithTimerEnabled = GameState::Play;
    float totalTime = 0.0f;
    float currentTimeLeft = 0.0f;
    bool isEnabled = false;
    bool hasFinished = false;

    // Sets the full time. The timer waits for the next game-state change (or ResetTimer(true)) to count.
    void SetupTimer(float startTime);
    void CheckGameState(GameState newState);
    void AddTime(float secondsAmount);
    void ResetTimer(bool enabledState);

    void Update() override;
    void OnDestroy() override;

private:
    int m_stateListener = 0;
};

} // namespace Zanto
