/*
 * Carries out the actions of the cheat window's buttons by passing each to the manager that owns
 * the matter. Tabs report presses through their event, and TabWasPressed then updates all of them
 * together. Level actions look up their manager on each call and log a missing one instead of
 * failing, while the speed actions create their controller when there is none.
 */
#include "game/framework/cheats/CheatsWindow.h"

#include "engine/core/GameObject.h"
#include "game/framework/appservices/GameSpeedController.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/gamelevels/LevelManager.h"
#include "game/framework/gamemode/GameModeProvider.h"

namespace Zanto::Cheats {
namespace {

// Creates the controller on first need, so the speed buttons also work in a scene that has none.
GameSpeedController& SpeedController() {
    if (GameSpeedController* existing = GameSpeedController::Instance.Get()) return *existing;
    return CheatsWindow::SpawnEmptyObject().AddComponent<GameSpeedController>();
}

} // namespace

void CheatsWindow::Start() {
    SetupTabs();
    // Goes through the same path as a press, which also hides the content of the other tabs.
    if (!AllTabs.empty()) TabWasPressed(*AllTabs.front());
}

void CheatsWindow::SetupTabs() {
    engine::Ref<CheatsWindow> self(this);
    for (const auto& tab : AllTabs) {
        tab->AddListeners();
        tab->OnButtonClicked.Subscribe([self](CheatsTab& pressed) {
            if (CheatsWindow* window = self.Get()) window->TabWasPressed(pressed);
        });
    }
}

void CheatsWindow::TabWasPressed(CheatsTab& tabPressed) {
    // Tabs are compared by address, so the argument must be an element of AllTabs; a copy would
    // match none and deselect them all.
    for (const auto& tab : AllTabs)
        tab->UpdateState(tab.get() == &tabPressed);
}

void CheatsWindow::CompleteLevel() {
    if (LevelManager* manager = LevelManager::Instance.Get()) {
        manager->LevelCompleted();
    } else {
        DebugsController::MissingReference("LevelManager");
    }
}

void CheatsWindow::FailLevel() {
    if (LevelManager* manager = LevelManager::Instance.Get()) {
        manager->LevelFailed();
    } else {
        DebugsController::MissingReference("LevelManager");
    }
}

// The provider keeps ownership of the returned system, so callers use the pointer at once and
// don't store or delete it.
LevelsSystem* CheatsWindow::CurrentLevels() {
    GameModes::GameModeProvider* provider = GameModes::GameModeProvider::Instance.Get();
    if (!provider || !provider->CurrentLevelsSystem) {
        DebugsController::MissingReference("GameModeProvider");
        return nullptr;
    }
    return provider->CurrentLevelsSystem.get();
}

void CheatsWindow::RestarLevel() {
    if (LevelsSystem* levels = CurrentLevels()) levels->Reload();
}

void CheatsWindow::ResetLevels() {
    LevelsSystem* levels = CurrentLevels();
    if (!levels) return;
    // The stored indices count from 0 and the shown number from 1, so the first level is index 0
    // shown as 1. Reload comes last, after all three values are set.
    levels->SetCurrentLevelIndex(0);
    levels->SetHighestLevelIndex(0);
    levels->SetShownLevelIndex(1);
    levels->Reload();
}

void CheatsWindow::IncreaseGameSpeed() {
    SpeedController().AdjustTimeScale(GameSpeedController::kStep);
}

void CheatsWindow::DecreaseGameSpeed() {
    SpeedController().AdjustTimeScale(-GameSpeedController::kStep);
}

void CheatsWindow::DefaultGameSpeed() {
    SpeedController().SetBackToDefault();
}

engine::GameObject& CheatsWindow::SpawnEmptyObject() {
    engine::GameObject& object = engine::GameObject::Create("GameSpeedController");
    object.GetTransform().SetPosition(glm::vec3(0.0f));
    return object;
}

} // namespace Zanto::Cheats
