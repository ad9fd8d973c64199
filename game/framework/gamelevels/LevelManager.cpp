/*
 * Sets up a level scene: it finds the current level through the game mode provider, lets that
 * level build its objects, then hands over to the concrete manager.
 */
#include "game/framework/gamelevels/LevelManager.h"

#include "engine/log/Log.h"
#include "game/framework/gamelevels/LevelsSystem.h"
#include "game/framework/gamemode/GameModeProvider.h"

namespace Zanto {

void LevelManager::Init() {
    LoadLevel();
}

void LevelManager::LoadLevel() {
    std::shared_ptr<const GameLevelData> level = CurrentLevel();
    if (!level) {
        engine::Log::Error("The level manager has no current level to load; the level is not set up.");
        return;
    }
    // Runs before Setup so that the concrete class can rely on what the level has built.
    level->LoadData();
    Setup();
}

std::shared_ptr<const GameLevelData> LevelManager::CurrentLevel() const {
    GameModes::GameModeProvider* provider = GameModes::GameModeProvider::Instance.Get();
    if (!provider || !provider->CurrentLevelsSystem) return nullptr;
    return provider->CurrentLevelsSystem->CurrentLevel();
}

} // namespace Zanto
