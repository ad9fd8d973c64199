#pragma once
// Regions of a level progression with their reward, for demo scenes.
//
//     { "type": "ProgressionSettings",
//       "regionProgressSettings": [ { "startLevel": 1, "levelGoalReward": 50 }, ... ] }

#include "engine/storage/Asset.h"
#include "engine/storage/AssetReader.h"

#include <memory>
#include <vector>

namespace Zanto {

struct RegionProgressSettings {
    int startLevel = 0;
    int levelGoalReward = 0;
};

class ProgressionSettings : public engine::Asset {
public:
    std::vector<RegionProgressSettings> regionProgressSettings;

    static std::shared_ptr<ProgressionSettings> Load(const engine::AssetReader& reader);
};

} // namespace Zanto
