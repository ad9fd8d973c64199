/*
 * Passes the designer's TargetGameState to the GameStateProvider singleton, which is looked up on
 * each call, so no reference to a provider is kept between clicks.
 */
#include "game/framework/gamestate/ChangeGameStateCommand.h"

#include "game/framework/debug/DebugsController.h"
#include "game/framework/gamestate/GameStateProvider.h"

namespace Zanto {

void ChangeGameStateCommand::ChangeGameState() {
    GameStateProvider* provider = GameStateProvider::Instance.Get();
    if (!provider) {
        DebugsController::MissingReference("GameStateProvider");
        return;
    }
    provider->ChangeGameState(TargetGameState);
}

} // namespace Zanto
