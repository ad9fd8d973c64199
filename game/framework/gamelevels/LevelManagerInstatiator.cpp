/*
 * Creates the level manager from the template named by the current game mode. The mode must
 * already be in force when this component wakes, because nothing here tries again later.
 */
#include "game/framework/gamelevels/LevelManagerInstatiator.h"

#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/gamelevels/LevelManager.h"
#include "game/framework/gamemode/GameModeProvider.h"

namespace Zanto {

void LevelManagerInstatiator::Awake() {
    GameModes::GameModeProvider* provider = GameModes::GameModeProvider::Instance.Get();
    if (!provider || !provider->CurrentGameMode) {
        engine::Log::Error("Failed to spawn LevelManager: no game mode is in force.");
        return;
    }
    const std::string& name = provider->CurrentGameMode->levelManager;
    if (!engine::Templates::Exists(name)) {
        engine::Log::Error("Failed to spawn LevelManager: no object template named '" + name +
                           "' is registered.");
        return;
    }
    engine::GameObject* created = engine::Instantiate(name);
    if (!created) return;
    // The created object stays in the scene either way. Without a LevelManager on it or below it,
    // creating it starts no level setup, so the warning is the only sign.
    if (!created->GetComponentInChildren<LevelManager>(true))
        engine::Log::Warning("The template '" + name + "' carries no LevelManager.");
    DebugsController::Send("Spawned LevelManager");
}

} // namespace Zanto
