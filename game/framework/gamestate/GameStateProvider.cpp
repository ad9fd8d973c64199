/*
 * Stores the state before raising the event, so a listener that reads CurrentState already finds
 * the new value.
 */
#include "game/framework/gamestate/GameStateProvider.h"

#include "game/framework/gamestate/GameStateEvents.h"

namespace Zanto {

void GameStateProvider::ChangeGameState(GameState newState) {
    CurrentState = newState;
    GameStateEvents::OnGameStateChange.Invoke(newState);
}

} // namespace Zanto
