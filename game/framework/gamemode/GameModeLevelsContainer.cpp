/*
 * Builds a level list from its asset file and hands out levels by index, keeping each entry as a
 * lazy reference until it is asked for.
 */
#include "game/framework/gamemode/GameModeLevelsContainer.h"

#include "engine/storage/Assets.h"

#include <string>

namespace Zanto::GameModes {

std::shared_ptr<GameModeLevelsContainer> GameModeLevelsContainer::Load(const engine::AssetReader& reader) {
    auto container = std::make_shared<GameModeLevelsContainer>();
    container->restartOnLevel = reader.Int("restartOnLevel");
    for (const engine::AssetReader& entry : reader.OptionalArray("gameLevels"))
        container->gameLevels.push_back(entry.AsLazyAssetRef<GameLevelData>());
    // Play wraps to restartOnLevel after the last level; outside the list it would index past its end.
    const int count = container->LevelCount();
    // Checked after the loop because the bound is the filled list's size: with 5 levels, 0 to 4
    // pass while -1 and 5 are refused. An empty list accepts any value.
    if (count > 0 && (container->restartOnLevel < 0 || container->restartOnLevel >= count))
        reader.Fail("restartOnLevel", "must name one of the " + std::to_string(count) + " gameLevels (0 to " +
                                          std::to_string(count - 1) + "), found " +
                                          std::to_string(container->restartOnLevel));
    return container;
}

std::shared_ptr<const GameLevelData> GameModeLevelsContainer::Level(int index) const {
    // Must precede the cast below, which would turn -1 into a huge unsigned index.
    if (index < 0 || index >= LevelCount()) return nullptr;
    return gameLevels[static_cast<size_t>(index)].Get();
}

namespace {
// Exists for its initialiser's side effect: registering the loader during static initialisation,
// without an explicit call.
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<GameModeLevelsContainer>("GameModeLevelsContainer",
                                                          &GameModeLevelsContainer::Load);
    return true;
}();
} // namespace

} // namespace Zanto::GameModes
