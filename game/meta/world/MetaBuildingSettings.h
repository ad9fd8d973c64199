#pragma once
// How a building slot shows a build and a knock-down: the model's animator triggers and the effect created
// at the slot for each.
//
// Asset file (kind "MetaBuildingSettings"):
//     { "type": "MetaBuildingSettings", "buildTrigger": "Build", "destroyTrigger": "Destroy",
//       "buildFeedback": "BuildingSparkle", "destroyFeedback": "BuildingPuff" }
// Every field may be empty: no trigger, no effect.

#include "engine/storage/Asset.h"
#include "engine/storage/AssetReader.h"

#include <memory>
#include <string>

namespace Zanto::Pelko {

class MetaBuildingSettings : public engine::Asset {
public:
    std::string buildTrigger;
    std::string destroyTrigger;
    // Object templates.
    std::string buildFeedback;
    std::string destroyFeedback;

    static std::shared_ptr<MetaBuildingSettings> Load(const engine::AssetReader& reader);
};

} // namespace Zanto::Pelko
