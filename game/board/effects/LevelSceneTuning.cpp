/*
 * Looks up the service root anew at each call and returns it with its tuning asset, or both
 * members empty without a root.
 */
#include "game/board/effects/LevelSceneTuning.h"

#include "game/level/manager/GameServiceManager.h"

namespace Zanto::Vantor {

LevelSceneTuning LevelSceneTuning::Current() {
    if (GameServiceManager* root = GameServiceManager::Instance.Get())
        return LevelSceneTuning{engine::Ref<engine::Object>(root), root->gameplaySetting};
    return {};
}

} // namespace Zanto::Vantor
