#pragma once
// Holds what the game is doing. Every change is announced through GameStateEvents, so timers, input and
// scene objects react without knowing who changed it. Not saved: every run starts at None.

#include "game/framework/gamestate/GameState.h"
#include "game/framework/singletons/PersistentSingleton.h"

namespace Zanto {

class GameStateProvider : public PersistentSingleton<GameStateProvider> {
public:
    GameState CurrentState = GameState::None;

    // Stores the state and raises OnGameStateChange, also when the state does not change.
    void ChangeGameState(GameState newState);
};

} // namespace Zanto
