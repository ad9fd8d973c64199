#pragma once
// Spawn probabilities of the refill generator and of a level's random colours, all in percent. Loaded from a
// "DifficultyPresetSO" asset; a missing field reads as 0.

#include "engine/storage/Asset.h"
#include "engine/storage/AssetReader.h"

#include <memory>

namespace Zanto::Vantor {

class DifficultyPresetSO : public engine::Asset {
public:
    // Weights of the refill generator's three strategies.
    int probabilitySpawnStreak = 0;
    int probabilitySpawnMatch = 0;
    int probabilitySpawnRandom = 0;
    // Chance that a random colour is taken from the open goal colours.
    int probabilitySpawnGoalColors = 0;
    // Chance that a refilled cell receives a rock blocker.
    int probabilitySpawnRockBlocker = 0;

    static std::shared_ptr<DifficultyPresetSO> Load(const engine::AssetReader& reader);
    // The all-zero preset a level without one reads.
    static std::shared_ptr<const DifficultyPresetSO> Zero();
};

} // namespace Zanto::Vantor
