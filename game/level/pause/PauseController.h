#pragma once
// Counts the level's open pauses. While any is open the game state is Pause, the level-pause event says
// so and the game clock stands still (time scale 0), which freezes every board sequence, tween and delay
// of the level, since all of them wait in scaled time. The interface keeps working.

#include "game/framework/gamestate/GameState.h"
#include "game/framework/singletons/SceneSingleton.h"

namespace Zanto::Vantor::Pause {

class PauseController : public SceneSingleton<PauseController> {
public:
    bool IsPaused() const { return pausesAmount > 0; }
    // true opens one pause, false closes one (never below none).
    void SetIsPaused(bool value);

    // Pauses and opens the pause window.
    void ShowPauseScreen();

    int PausesAmount() const { return pausesAmount; }

    // A controller that goes away with pauses open must not leave the clock stopped: the next scene
    // would start frozen.
    void OnDestroy() override;

private:
    void Pause();
    void Unpause();

    int pausesAmount = 0;
    GameState stateBeforePause = GameState::None;
};

} // namespace Zanto::Vantor::Pause
