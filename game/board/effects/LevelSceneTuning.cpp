#include "game/board/effects/LevelSceneTuning.h"

// The service root's header needs the board's classes, which come in with the board itself; until then
// there is no level scene to read from.
#if __has_include("game/board/gameplay/Gameboard.h")
#include "game/level/manager/GameServiceManager.h"
#define VANTOR_LEVEL_SERVICE_ROOT 1
#endif

namespace Zanto::Vantor {

LevelSceneTuning LevelSceneTuning::Current() {
#ifdef VANTOR_LEVEL_SERVICE_ROOT
    if (GameServiceManager* root = GameServiceManager::Instance.Get())
        return LevelSceneTuning{engine::Ref<engine::Object>(root), root->gameplaySetting};
#endif
    return {};
}

} // namespace Zanto::Vantor
