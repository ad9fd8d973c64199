/*
 * Gives the level's windows one route to the tuning values, the levels system, analytics and the
 * coin store. The service instances can be absent: Settings then returns defaults, Levels returns
 * null, and AddCoins does nothing.
 */
#include "game/level/windows/LevelWindowsCommon.h"

#include "game/framework/debug/DebugsController.h"
#include "game/framework/economy/CurrencyManager.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/level/manager/GameServiceManager.h"

namespace Zanto::Vantor::LevelWindows {

const GameplaySettingSO& Settings() {
    static const GameplaySettingSO defaults;
    GameServiceManager* services = GameServiceManager::Instance.Get();
    // This is a reference without shared ownership, so read the values at once and don't keep it.
    return services && services->gameplaySetting ? *services->gameplaySetting : defaults;
}

LevelsSystem* Levels() {
    GameModes::GameModeProvider* provider = GameModes::GameModeProvider::Instance.Get();
    return provider ? provider->CurrentLevelsSystem.get() : nullptr;
}

void SendCustomEvent(const std::string& id) {
    DebugsController::Send("CUSTOM EVENT: " + id);
    if (LevelsSystem* levels = Levels()) levels->CustomEvents(id);
}

void AddCoins(int amount) {
    if (Economy::CurrencyManager* store = Economy::CurrencyManager::Instance.Get())
        store->AddCurrency(Economy::Currency::Coins, amount);
}

} // namespace Zanto::Vantor::LevelWindows
