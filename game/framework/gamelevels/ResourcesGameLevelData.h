#pragma once
// A level kept as a resource: the object template registered as "Levels/" + address, created with no
// parent at the template's own placement.
//
// Asset file (kind "ResourcesGameLevelData"): { "type": "ResourcesGameLevelData", "address": "Level_1" }

#include "engine/storage/AssetReader.h"
#include "game/framework/gamelevels/GameLevelData.h"

#include <memory>
#include <string>

namespace Zanto {

class ResourcesGameLevelData : public GameLevelData {
public:
    std::string address;

    // "Levels/" + address.
    std::string ResourcePath() const { return "Levels/" + address; }

    // A missing resource logs an error and creates nothing.
    void LoadData() const override;

    static std::shared_ptr<ResourcesGameLevelData> Load(const engine::AssetReader& reader);
};

} // namespace Zanto
