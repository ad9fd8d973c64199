/*
 * Builds a preset from an asset's integer fields, with 0 for each missing one, and registers that
 * loader under its kind name during static initialisation.
 */
#include "game/board/leveldata/DifficultyPresetSO.h"

#include "engine/storage/Assets.h"

namespace Zanto::Vantor {

std::shared_ptr<DifficultyPresetSO> DifficultyPresetSO::Load(const engine::AssetReader& reader) {
    auto preset = std::make_shared<DifficultyPresetSO>();
    preset->probabilitySpawnStreak = reader.Int("probabilitySpawnStreak", 0);
    preset->probabilitySpawnMatch = reader.Int("probabilitySpawnMatch", 0);
    preset->probabilitySpawnRandom = reader.Int("probabilitySpawnRandom", 0);
    preset->probabilitySpawnGoalColors = reader.Int("probabilitySpawnGoalColors", 0);
    preset->probabilitySpawnRockBlocker = reader.Int("probabilitySpawnRockBlocker", 0);
    return preset;
}

std::shared_ptr<const DifficultyPresetSO> DifficultyPresetSO::Zero() {
    // Created on the first call and shared by every later one. The const element type keeps one
    // holder from changing what the others read.
    static const std::shared_ptr<const DifficultyPresetSO> zero = std::make_shared<DifficultyPresetSO>();
    return zero;
}

namespace {
// The variable exists only so that its initialiser runs and performs the registration.
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<DifficultyPresetSO>("DifficultyPresetSO", &DifficultyPresetSO::Load);
    return true;
}();
} // namespace

} // namespace Zanto::Vantor
