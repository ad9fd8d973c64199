/*
 * Polls four developer keys each frame and runs the matching cheat. Each action finds its manager
 * when the key goes down and logs a missing reference if there is none, so the keys do no harm in
 * scenes without levels or currency.
 */
#include "game/framework/cheats/EditorCheats.h"

#include "game/framework/appservices/DeveloperKeys.h"
#include "game/framework/cheats/CheatsWindow.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/economy/CurrencyManager.h"
#include "game/framework/gamelevels/LevelManager.h"
#include "game/framework/gamelevels/LevelsSystem.h"
#include "game/framework/gamemode/GameModeLevelsProvider.h"

namespace Zanto::Cheats {

// The checks are independent, so keys pressed in the same frame all act, in this order: coins,
// win, lose, reload.
void EditorCheats::Update() {
    if (DeveloperKeys::GetKeyDown(DeveloperKey::Alpha1)) GiveCoins();
    if (DeveloperKeys::GetKeyDown(DeveloperKey::Alpha0)) CompleteLevel();
    if (DeveloperKeys::GetKeyDown(DeveloperKey::Alpha9)) FailLevel();
    if (DeveloperKeys::GetKeyDown(DeveloperKey::Alpha8)) ReloadLevel();
}

void EditorCheats::GiveCoins() {
    if (Economy::CurrencyManager* store = Economy::CurrencyManager::Instance.Get()) {
        store->AddCurrency(Economy::Currency::Coins, kCoins);
    } else {
        DebugsController::MissingReference("CurrencyManager");
    }
}

void EditorCheats::CompleteLevel() {
    if (LevelManager* manager = LevelManager::Instance.Get()) {
        manager->LevelCompleted();
    } else {
        DebugsController::MissingReference("LevelManager");
    }
}

void EditorCheats::FailLevel() {
    if (LevelManager* manager = LevelManager::Instance.Get()) {
        manager->LevelFailed();
    } else {
        DebugsController::MissingReference("LevelManager");
    }
}

void EditorCheats::ReloadLevel() {
    // The reload needs two objects: this provider, checked here, and the levels system, which
    // CurrentLevels checks and reports by itself.
    if (!GameModes::GameModeLevelsProvider::Instance) {
        DebugsController::MissingReference("GameModeLevelsProvider");
        return;
    }
    if (LevelsSystem* levels = CheatsWindow::CurrentLevels()) levels->Reload();
}

} // namespace Zanto::Cheats
