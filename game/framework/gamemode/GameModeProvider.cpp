/*
 * Runs one game mode at a time. Awake picks the mode, builds its LevelsSystem and spawns its
 * elements, and Start then requests the scene. SwapGameMode replaces the mode, the elements and
 * the scene but leaves the LevelsSystem alone. Pause and quit both save through that LevelsSystem.
 */
#include "game/framework/gamemode/GameModeProvider.h"

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/richtext/RichTextExtensions.h"
#include "game/framework/scenemanagement/SceneAppManager.h"

#include <utility>

namespace Zanto::GameModes {

std::shared_ptr<const SettingsContainer> GameModeProvider::CurrentSettings() const {
    return CurrentGameMode ? CurrentGameMode->globalSettings : nullptr;
}

void GameModeProvider::Awake() {
    PersistentSingleton::Awake();
    // An instance marked destroyed by the base class stops here with CurrentGameMode still null,
    // so it spawns nothing, and LoadGameModeScene would return early for it.
    if (wasDestroyed) return;

    CurrentGameMode = defaultGameMode;
    if (!CurrentGameMode) {
        DebugsController::MissingReference("defaultGameMode");
        return;
    }
    DebugsController::Send("Game mode selected was: " +
                           RichTextExtensions::SetColor(CurrentGameMode->Name(), Color::Green()));
    LoadGameMode();
}

void GameModeProvider::Start() {
    engine::Device::SetTargetFrameRate(60);
    engine::Device::SetNeverSleep(true);
    LoadGameModeScene();
}

void GameModeProvider::LoadGameMode() {
    CurrentLevelsSystem = std::make_unique<LevelsSystem>();
    // Without a mode, Init still runs, with a null container.
    CurrentLevelsSystem->Init(CurrentGameMode ? CurrentGameMode->levelsContainer : nullptr);
    SpawnGameModeElements();
}

void GameModeProvider::LoadGameModeScene() {
    // No log here: Awake has already reported a missing default mode.
    if (!CurrentGameMode) return;
    SceneAppManager* scenes = SceneAppManager::Instance.Get();
    if (!scenes) {
        engine::Log::Error("Failed to load the game mode's scene: there is no SceneAppManager.");
        return;
    }
    scenes->LoadSingle(CurrentGameMode->sceneToLoad);
}

void GameModeProvider::SpawnGameModeElements() {
    DebugsController::Send("Loading game mode elements...");
    if (CurrentGameMode) {
        for (const std::string& name : CurrentGameMode->additionalElements) {
            // An unknown template is logged by Instantiate and skipped.
            engine::GameObject* element = engine::Instantiate(name);
            // Only live elements created here enter the list, so a swap destroys nothing that
            // others placed in the scene.
            if (!element || !element->IsAlive()) continue;
            additionalElements.emplace_back(element);
            DebugsController::Send("Spawned a additional element from GameMode named: " +
                                   RichTextExtensions::SetColor(element->Name(), Color::Green()));
        }
    }
    DebugsController::Send("Finished spawning GameMode elements.");
}

void GameModeProvider::DeletePreviousGameModeElements() {
    // An element that is already gone yields null from its Ref and is skipped.
    for (auto it = additionalElements.rbegin(); it != additionalElements.rend(); ++it)
        if (engine::GameObject* element = it->Get()) engine::Destroy(*element);
    additionalElements.clear();
}

void GameModeProvider::SwapGameMode(std::shared_ptr<const GameMode> newGameMode) {
    if (!newGameMode) {
        engine::Log::Error("SwapGameMode was given no game mode; the current one stays.");
        return;
    }
    // The order matters: SpawnGameModeElements reads CurrentGameMode, so the new mode is set
    // first. The old elements go before the new ones are spawned because both use the same list;
    // the other way round, the new ones would be destroyed too.
    CurrentGameMode = std::move(newGameMode);
    DeletePreviousGameModeElements();
    SpawnGameModeElements();
    LoadGameModeScene();
}

void GameModeProvider::SaveProgress() {
    // CurrentLevelsSystem is null until LoadGameMode has run, for instance when Awake found no
    // default mode; there is then no progress to write.
    if (CurrentLevelsSystem) CurrentLevelsSystem->SaveCurrentLevelData();
}

void GameModeProvider::OnApplicationPause(bool paused) {
    if (paused) SaveProgress();
}

void GameModeProvider::OnApplicationQuit() {
    SaveProgress();
}

} // namespace Zanto::GameModes
