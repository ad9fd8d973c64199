#pragma once
// The game-state event hub: raised by GameStateProvider on every change, also to the state it held.

#include "game/framework/events/Event.h"
#include "game/framework/gamestate/GameState.h"

namespace Zanto {

class GameStateEvents {
public:
    GameStateEvents() = delete;

    static inline Event<GameState> OnGameStateChange;
};

} // namespace Zanto
