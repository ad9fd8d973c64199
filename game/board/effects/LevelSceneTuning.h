#pragma once
// The tuning asset of the loaded level scene, read from the scene's service root, for the effect services
// that outlive or stand beside the board (the effect pools, the popups).

#include "engine/core/Object.h"
#include "game/board/leveldata/GameplaySettingSO.h"

#include <memory>

namespace Zanto::Vantor {

struct LevelSceneTuning {
    // The service root the asset came from (to tell a new level scene's from the last one's); none when no
    // level scene is loaded.
    engine::Ref<engine::Object> root;
    std::shared_ptr<const GameplaySettingSO> settings;

    static LevelSceneTuning Current();
};

} // namespace Zanto::Vantor
