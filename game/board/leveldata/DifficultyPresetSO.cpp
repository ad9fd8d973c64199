/*
 * Loads five spawn percentages from an asset and offers one shared all-zero preset as a stand-by.
 * Load is handed to the asset system during program start, so presets can be asked for by kind
 * name.
 */
#include "game/board/leveldata/DifficultyPresetSO.h"

#include "engine/storage/Assets.h"
#include "game/board/leveldata/BoardAssetReaders.h"

namespace Zanto::Vantor {

std::shared_ptr<DifficultyPresetSO> DifficultyPresetSO::Load(const engine::AssetReader& reader) {
    auto preset = std::make_shared<DifficultyPresetSO>();
    // Each value is checked on its own, never their sum: streak, match and random at 50 each load
    // without complaint.
    preset->probabilitySpawnStreak = reader.Int("probabilitySpawnStreak", 0, BoardAssetReaders::kPercent);
    preset->probabilitySpawnMatch = reader.Int("probabilitySpawnMatch", 0, BoardAssetReaders::kPercent);
    preset->probabilitySpawnRandom = reader.Int("probabilitySpawnRandom", 0, BoardAssetReaders::kPercent);
    preset->probabilitySpawnGoalColors =
        reader.Int("probabilitySpawnGoalColors", 0, BoardAssetReaders::kPercent);
    preset->probabilitySpawnRockBlocker =
        reader.Int("probabilitySpawnRockBlocker", 0, BoardAssetReaders::kPercent);
    return preset;
}

// Built on the first call and shared by every caller afterwards, hence const.
std::shared_ptr<const DifficultyPresetSO> DifficultyPresetSO::Zero() {
    static const std::shared_ptr<const DifficultyPresetSO> zero = std::make_shared<DifficultyPresetSO>();
    return zero;
}

namespace {
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<DifficultyPresetSO>("DifficultyPresetSO", &DifficultyPresetSO::Load);
    return true;
}();
} // namespace

} // namespace Zanto::Vantor
