#pragma once
// Spawn probabilities of the refill generator and of a level's random colours, all in percent.

#include "engine/storage/Asset.h"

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
};

} // namespace Zanto::Vantor
