#pragma once
// Lets a button or an animation event change the game state.

#include "engine/core/Component.h"
#include "game/framework/gamestate/GameState.h"

namespace Zanto {

class ChangeGameStateCommand : public engine::Behaviour {
public:
    // Designer-set.
    GameState TargetGameState = GameState::None;

    // Without a GameStateProvider there is no state to change: logged, nothing else.
    void ChangeGameState();
};

} // namespace Zanto
