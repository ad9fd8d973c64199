/*
 * Loads one template name, with an empty string as the default, and registers the loader for this
 * kind.
 */
#include "game/mechanics/demo/SpawnPointsLayouts.h"

#include "engine/storage/Assets.h"

namespace Zanto {

std::shared_ptr<SpawnPointsLayouts> SpawnPointsLayouts::Load(const engine::AssetReader& reader) {
    auto layouts = std::make_shared<SpawnPointsLayouts>();
    layouts->spawnPointsLayoutTemplate = reader.String("spawnPointsLayoutTemplate", "");
    return layouts;
}

namespace {
// Nothing reads this value; it exists so that its initializer runs the registration.
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<SpawnPointsLayouts>("SpawnPointsLayouts", &SpawnPointsLayouts::Load);
    return true;
}();
} // namespace

} // namespace Zanto
