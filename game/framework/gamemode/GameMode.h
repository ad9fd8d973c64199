#pragma once
// A game mode: its scene, its levels, its level-manager template, its settings and the extra objects to
// create when it comes into force.
//
// Asset file (kind "GameMode"):
//     { "type": "GameMode", "sceneToLoad": "Scenes/Level", "levelsContainer": "GameModes/VantorLevels",
//       "levelManager": "VantorLevelManager", "globalSettings": "GameModes/VantorSettings",
//       "additionalElements": [] }
// levelManager and additionalElements are object template names; the others are asset paths.

#include "engine/storage/Asset.h"
#include "engine/storage/AssetReader.h"
#include "game/framework/gamemode/GameModeLevelsContainer.h"
#include "game/framework/scenemanagement/SceneData.h"
#include "game/framework/settings/SettingsContainer.h"

#include <memory>
#include <string>
#include <vector>

namespace Zanto::GameModes {

class GameMode : public engine::Asset {
public:
    std::shared_ptr<const SceneData> sceneToLoad;
    std::shared_ptr<const GameModeLevelsContainer> levelsContainer;
    // A template carrying a LevelManager component.
    std::string levelManager;
    std::shared_ptr<const SettingsContainer> globalSettings;
    std::vector<std::string> additionalElements;

    static std::shared_ptr<GameMode> Load(const engine::AssetReader& reader);
};

} // namespace Zanto::GameModes
