#pragma once
// One pet item: what the reward screen names and shows, and the kind that decides how the pet wears it.
// Materials are the colours a body slot takes; a model item names the object template of an outfit part.
//
// Asset files (kinds "PelkoItem", "PelkoMaterialItem", "PelkoModelItem"):
//     { "type": "PelkoModelItem", "ItemName": "Party hat", "Type": 0, "ItemIcon": "gift",
//       "ItemModel": "PetHat" }
//     { "type": "PelkoMaterialItem", "ItemName": "Gold fur", "Type": 3, "ItemIcon": "paw",
//       "ItemMaterials": ["#F2C14EFF"] }

#include "engine/render/Color.h"
#include "engine/storage/Asset.h"
#include "engine/storage/AssetReader.h"

#include <memory>
#include <string>
#include <vector>

namespace Zanto::Pelko {

enum class ItemType : int {
    Hat = 0,
    Collar = 1,
    Waist = 2,
    Fur = 3,
    Eyes = 4,
    Mouth = 5,
    Glasses = 6,
    Background = 7,
    Ball = 8,
    Soap = 9,
    HandObject = 10,
    Shirt = 11,
};
inline constexpr int kItemTypeCount = 12;

std::string ItemTypeName(ItemType type);

class PelkoItem : public engine::Asset {
public:
    std::string ItemName = "Change me";
    ItemType Type = ItemType::Hat;
    // An icon name of the icon font.
    std::string ItemIcon;

    static std::shared_ptr<PelkoItem> Load(const engine::AssetReader& reader);

protected:
    void ReadBase(const engine::AssetReader& reader);
};

class PelkoMaterialItem : public PelkoItem {
public:
    std::vector<engine::Color> ItemMaterials;

    static std::shared_ptr<PelkoMaterialItem> Load(const engine::AssetReader& reader);
};

class PelkoModelItem : public PelkoItem {
public:
    // Object template of the outfit part.
    std::string ItemModel;

    static std::shared_ptr<PelkoModelItem> Load(const engine::AssetReader& reader);
};

} // namespace Zanto::Pelko
