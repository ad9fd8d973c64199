#pragma once
// A saved layout of spawn points, as the template that holds them.
//
//     { "type": "SpawnPointsLayouts", "spawnPointsLayoutTemplate": "SomeLayout" }

#include "engine/storage/Asset.h"
#include "engine/storage/AssetReader.h"

#include <memory>
#include <string>

namespace Zanto {

class SpawnPointsLayouts : public engine::Asset {
public:
    std::string spawnPointsLayoutTemplate;

    static std::shared_ptr<SpawnPointsLayouts> Load(const engine::AssetReader& reader);
};

} // namespace Zanto
