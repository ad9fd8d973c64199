#pragma once
// One icon per item type, shown beside an item's own icon.
//
// Asset file (kind "PelkoItemsVisualsSettings"):
//     { "type": "PelkoItemsVisualsSettings", "AllVisualSettings": [ { "TargetType": 0, "TypeIcon": "gift" } ]
//     }

#include "engine/storage/Asset.h"
#include "engine/storage/AssetReader.h"
#include "game/meta/pets/PelkoItem.h"

#include <memory>
#include <string>
#include <vector>

namespace Zanto::Pelko {

struct ItemTypeVisualSettings {
    ItemType TargetType = ItemType::Hat;
    std::string TypeIcon;
};

class PelkoItemsVisualsSettings : public engine::Asset {
public:
    std::vector<ItemTypeVisualSettings> AllVisualSettings;

    // The first entry of that type, or none with an error line.
    const ItemTypeVisualSettings* GetSettingsByType(ItemType type) const;

    static std::shared_ptr<PelkoItemsVisualsSettings> Load(const engine::AssetReader& reader);
};

} // namespace Zanto::Pelko
