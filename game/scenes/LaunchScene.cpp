#include "game/scenes/LaunchScene.h"

#include "engine/core/GameObject.h"
#include "engine/storage/Assets.h"
#include "game/framework/economy/CurrenciesOverTimeProvider.h"
#include "game/framework/economy/CurrencyManager.h"
#include "game/framework/gamemode/GameModeLevelsProvider.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/framework/gamestate/GameStateProvider.h"
#include "game/framework/save/SavesDirectories.h"
#include "game/framework/scenemanagement/SceneAppManager.h"

namespace Zanto {

std::shared_ptr<const GameModes::GameMode> LaunchScene::LoadDefaultGameMode() {
    return engine::Assets::Load<GameModes::GameMode>(kDefaultGameMode);
}

void LaunchScene::Build() {
    // First, so a broken game mode stops the build before any service wakes on half a configuration.
    std::shared_ptr<const GameModes::GameMode> mode = LoadDefaultGameMode();

    engine::GameObject::Create("SavesDirectories").AddComponent<SavesDirectories>();
    auto& provider =
        engine::GameObject::Create("GameModeProvider").AddComponent<GameModes::GameModeProvider>();
    provider.defaultGameMode = mode;
    engine::GameObject::Create("SceneAppManager").AddComponent<SceneAppManager>();
    engine::GameObject::Create("GameModeLevelsProvider").AddComponent<GameModes::GameModeLevelsProvider>();
    engine::GameObject::Create("GameStateProvider").AddComponent<GameStateProvider>();
    engine::GameObject::Create("CurrencyManager").AddComponent<Economy::CurrencyManager>();
    // Timed grants are children of their provider; the shipped mode configures none yet.
    engine::GameObject::Create("CurrenciesOverTimeProvider").AddComponent<Economy::CurrenciesOverTimeProvider>();
}

} // namespace Zanto
