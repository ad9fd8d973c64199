#pragma once
// The worlds of building slots; a world's index in the list is its id.
//
// Asset files:
//     { "type": "MetaWorldBuildingData", "template": "HouseModel", "cost": 50, "icon": "home" }
//     { "type": "MetaWorld", "controller": "MeadowWorld", "WorldName": "Meadow",
//       "buildingData": ["Meta/World/House", ...], "minReward": 10, "maxReward": 30 }
//     { "type": "MetaWorldConfig", "worlds": ["Meta/World/Meadow"] }
//
// A world with no building data or a negative cost is refused; fewer building data than the world
// template's slots is refused when the world is built.

#include "engine/storage/Asset.h"
#include "engine/storage/AssetReader.h"

#include <memory>
#include <string>
#include <vector>

namespace Zanto::Pelko {

class MetaWorldBuildingData : public engine::Asset {
public:
    // Object template of the building's model.
    std::string template_;
    int cost = 0;
    // Icon-font name.
    std::string icon;

    static std::shared_ptr<MetaWorldBuildingData> Load(const engine::AssetReader& reader);
};

class MetaWorld : public engine::Asset {
public:
    // Object template with a MetaWorldController.
    std::string controller;
    std::string WorldName;
    std::vector<std::shared_ptr<const MetaWorldBuildingData>> buildingData;
    int minReward = 0;
    int maxReward = 0;
    // The world's index in its config, given by MetaWorldConfig::SetupIds; every world created from it
    // carries it. -1 until then.
    int WorldId = -1;

    static std::shared_ptr<MetaWorld> Load(const engine::AssetReader& reader);
};

class MetaWorldConfig : public engine::Asset {
public:
    std::vector<std::shared_ptr<const MetaWorld>> worlds;

    // Numbers the worlds by their place in the list. The worlds are the shared loaded assets, so each one
    // numbered is a copy of its own.
    void SetupIds();

    static std::shared_ptr<MetaWorldConfig> Load(const engine::AssetReader& reader);
};

} // namespace Zanto::Pelko
