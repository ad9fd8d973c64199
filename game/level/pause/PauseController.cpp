/*
 * Turns the count of open pauses into three effects: the game state, the level-pause event and the
 * engine's time scale. SetIsPaused leads to both directions, and ShowPauseScreen opens one pause
 * before it makes the window, whose Close ends it.
 */
#include "game/level/pause/PauseController.h"

#include "engine/time/Time.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/events/CoreEvents.h"
#include "game/framework/gamestate/GameStateProvider.h"
#include "game/framework/windows/WindowCreator.h"
#include "game/level/pause/VantorPauseScreenWindow.h"

#include <algorithm>
#include <string>

namespace Zanto::Vantor::Pause {

void PauseController::SetIsPaused(bool value) {
    if (value)
        Pause();
    else
        Unpause();
}

void PauseController::Pause() {
    GameStateProvider* states = GameStateProvider::Instance.Get();
    // Saved only when the state is not already Pause. With two nested pauses the second would
    // otherwise store Pause, and the last unpause would restore Pause instead of the state before
    // the first.
    if (states && states->CurrentState != GameState::Pause) stateBeforePause = states->CurrentState;
    if (states) states->ChangeGameState(GameState::Pause);
    ++pausesAmount;
    DebugsController::Send("Paused game. Current pauses amount: " + std::to_string(pausesAmount));
    CoreEvents::OnLevelPause.Invoke(pausesAmount > 0);
    engine::Time::SetTimeScale(0.0f);
}

void PauseController::Unpause() {
    pausesAmount = std::max(0, pausesAmount - 1);
    DebugsController::Send("Tried unpause. Current pauses amount: " + std::to_string(pausesAmount));
    if (pausesAmount == 0)
        if (GameStateProvider* states = GameStateProvider::Instance.Get())
            states->ChangeGameState(stateBeforePause);
    CoreEvents::OnLevelPause.Invoke(pausesAmount > 0);
    // Going from 2 pauses to 1 keeps the clock at 0; going from 1 to 0 sets it back to 1.
    engine::Time::SetTimeScale(pausesAmount > 0 ? 0.0f : 1.0f);
}

void PauseController::ShowPauseScreen() {
    SetIsPaused(true);
    if (WindowCreator* creator = WindowCreator::Instance.Get())
        creator->CreateWindow<VantorPauseScreenWindow>();
}

void PauseController::OnDestroy() {
    if (IsRegisteredInstance() && pausesAmount > 0) engine::Time::SetTimeScale(1.0f);
}

} // namespace Zanto::Vantor::Pause
