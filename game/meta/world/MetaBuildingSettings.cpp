/*
 * Loads the triggers and effect names a building slot plays, and registers that loader under the
 * kind name used in asset files.
 */
#include "game/meta/world/MetaBuildingSettings.h"

#include "engine/storage/Assets.h"

namespace Zanto::Pelko {

std::shared_ptr<MetaBuildingSettings> MetaBuildingSettings::Load(const engine::AssetReader& reader) {
    auto settings = std::make_shared<MetaBuildingSettings>();
    // A field left out loads as an empty string, which MetaWorldBuilding takes as nothing to play
    // or create.
    settings->buildTrigger = reader.String("buildTrigger", "");
    settings->destroyTrigger = reader.String("destroyTrigger", "");
    settings->buildFeedback = reader.String("buildFeedback", "");
    settings->destroyFeedback = reader.String("destroyFeedback", "");
    return settings;
}

namespace {
// The constant exists for its initialiser, which registers the loader during static
// initialisation.
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<MetaBuildingSettings>("MetaBuildingSettings", &MetaBuildingSettings::Load);
    return true;
}();
} // namespace

} // namespace Zanto::Pelko
