/*
 * Hands out the tuning asset of the service root when both the root and its asset exist, and
 * otherwise one shared default object that lives until the program ends.
 */
#include "game/board/gameplay/BoardSettings.h"

#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/level/goal/GoalManager.h"
#include "game/level/manager/GameServiceManager.h"

namespace Zanto::Vantor {

const GameplaySettingSO& BoardSettings::Current() {
    static const GameplaySettingSO defaults;
    const auto& root = GameServiceManager::Instance;
    if (root && root->gameplaySetting) return *root->gameplaySetting;
    return defaults;
}

GoalManager* BoardSettings::Goals() {
    return GoalManager::Instance.Get();
}

} // namespace Zanto::Vantor
