/*
 * Reads the regions in file order and registers the loader under its type name during static
 * initialization.
 */
#include "game/mechanics/demo/ProgressionSettings.h"

#include "engine/storage/Assets.h"

namespace Zanto {

std::shared_ptr<ProgressionSettings> ProgressionSettings::Load(const engine::AssetReader& reader) {
    auto settings = std::make_shared<ProgressionSettings>();
    // Entries are neither sorted nor checked for duplicates, so code that needs rising start
    // levels must rely on the file's order.
    for (const engine::AssetReader& entry : reader.OptionalArray("regionProgressSettings"))
        settings->regionProgressSettings.push_back(
            {entry.Int("startLevel", 0), entry.Int("levelGoalReward", 0)});
    return settings;
}

namespace {
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<ProgressionSettings>("ProgressionSettings", &ProgressionSettings::Load);
    return true;
}();
} // namespace

} // namespace Zanto
