#pragma once
// Every pet in the order the player dresses them: the index is the pet level.
//
// Asset file (kind "PelkoDatasContainer"):
//     { "type": "PelkoDatasContainer", "AllPelkoDatas": ["Meta/Pets/Biscuit", ...],
//       "CostIncreaseFactor": 1.2 }

#include "engine/storage/Asset.h"
#include "engine/storage/AssetReader.h"
#include "game/meta/pets/PelkoData.h"

#include <memory>
#include <vector>

namespace Zanto::Pelko {

class PelkoDatasContainer : public engine::Asset {
public:
    std::vector<std::shared_ptr<const PelkoData>> AllPelkoDatas;
    // Editor tooling only.
    float CostIncreaseFactor = 1.2f;

    // An empty list is refused: the pet service always has a current pet.
    static std::shared_ptr<PelkoDatasContainer> Load(const engine::AssetReader& reader);
};

} // namespace Zanto::Pelko
