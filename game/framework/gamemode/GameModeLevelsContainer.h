#pragma once
// A game mode's ordered list of levels. The asset's file name names the level-progress save file.
//
// Asset file (kind "GameModeLevelsContainer"):
//     { "type": "GameModeLevelsContainer", "restartOnLevel": 3, "gameLevels": ["Levels/Level_1", ...] }
// restartOnLevel, the level play returns to after the last one, must name one of gameLevels. Each level is
// loaded when it is first played: the start checks only that every listed file exists.

#include "engine/storage/Asset.h"
#include "engine/storage/AssetReader.h"
#include "engine/storage/LazyAsset.h"
#include "game/framework/gamelevels/GameLevelData.h"

#include <memory>
#include <vector>

namespace Zanto::GameModes {

class GameModeLevelsContainer : public engine::Asset {
public:
    int restartOnLevel = 0;
    std::vector<engine::LazyAsset<GameLevelData>> gameLevels;

    int LevelCount() const { return static_cast<int>(gameLevels.size()); }
    // gameLevels[index], loaded by its first use (a broken file throws ConfigError naming this container,
    // the entry and the level's own field); nullptr when the index lies outside the list.
    std::shared_ptr<const GameLevelData> Level(int index) const;

    static std::shared_ptr<GameModeLevelsContainer> Load(const engine::AssetReader& reader);
};

} // namespace Zanto::GameModes
