#pragma once
// The hex board's level manager: starts the level (level-start event, game state Play), counts the seconds
// of play while the state is exactly Play, and runs the two ends of a level.

#include "game/framework/gamelevels/LevelManager.h"

namespace Zanto::Vantor {

class VantorLevelManager : public LevelManager {
public:
    void Awake() override;
    void Update() override;

    // Completion is decided by the board at the end of each move, never asked for.
    bool CheckLevelCompletion() override;
    void LevelCompleted() override;
    void LevelFailed() override;
    void Setup() override;
    // Sends the play-time event of the level just played.
    void TimeEvent();

    float TimePassed() const { return timePassed; }
    // Whether this scene's level has already ended (won or lost).
    bool HasEnded() const { return m_ended; }

    float timePassed = 0.0f;

private:
    // A level ends once per scene: a second end (a cheat after a win, say) would advance the level twice.
    bool m_ended = false;
};

} // namespace Zanto::Vantor
