#pragma once
// One pet: its name, background and items in unlock order, with the pet-coin cost of each item and of the
// whole pet.
//
// Asset file (kind "PelkoData"):
//     { "type": "PelkoData", "DogName": "Biscuit", "BackgroundItem": "Meta/Pets/Items/Meadow",
//       "AllUnlockables": ["Meta/Pets/Items/Hat", ...], "CostToFinishLevel": 195,
//       "costForEachUnlockable": [10, 22, 36, 53, 74],
//       "Ears": "Floppy", "EarColor": "#8D5A3BFF", "NoseColor": "#3A2A2AFF" }
//
// The last three are the pet's own look, worn whatever it is dressed in: the ears' shape ("Round",
// "Pointed" or "Floppy") and colour, and the nose's colour. Without them a pet has round dark ears.
//
// Loading refuses a pet without items, fewer costs than items, and costs or a total below 1: the progress
// maths divides by them and indexes the costs by item.

#include "engine/render/Color.h"
#include "engine/storage/Asset.h"
#include "engine/storage/AssetReader.h"
#include "game/meta/pets/PelkoItem.h"

#include <memory>
#include <string>
#include <vector>

namespace Zanto::Pelko {

enum class EarShape { Round = 0, Pointed = 1, Floppy = 2 };

struct PetLook {
    EarShape Ears = EarShape::Round;
    engine::Color EarColor{0.20f, 0.18f, 0.30f, 1.0f};
    engine::Color NoseColor{0.20f, 0.18f, 0.30f, 1.0f};
};

class PelkoData : public engine::Asset {
public:
    std::string DogName = "Change this";
    std::shared_ptr<const PelkoMaterialItem> BackgroundItem;
    std::vector<std::shared_ptr<const PelkoItem>> AllUnlockables;
    int CostToFinishLevel = 0;
    std::vector<int> costForEachUnlockable;
    PetLook Look;

    // Editor help: cost 0 is the base, each next one the previous times the factor plus the base, each
    // rounded half to even; the total is their sum.
    void SetupProgressCosts(float baseCost, float increaseFactor);

    static std::shared_ptr<PelkoData> Load(const engine::AssetReader& reader);
};

} // namespace Zanto::Pelko
