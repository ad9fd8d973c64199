#pragma once
// The input components' one test of the game state: allowed when the current state has no flag outside
// the allowed set. A scene without a state provider reads as None.

#include "game/framework/gamestate/GameState.h"
#include "game/framework/gamestate/GameStateProvider.h"

namespace Zanto {

inline bool IsStateAllowed(GameState state, GameState allowed) {
    return (static_cast<int>(state) & ~static_cast<int>(allowed)) == 0;
}

inline GameState CurrentGameState() {
    GameStateProvider* provider = GameStateProvider::Instance.Get();
    return provider ? provider->CurrentState : GameState::None;
}

} // namespace Zanto
