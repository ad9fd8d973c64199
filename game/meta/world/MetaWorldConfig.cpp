/*
 * Reads buildings, worlds and the list of worlds from asset files, refusing values the game cannot
 * use, and registers the three loaders. A config refers to its worlds and a world to its building
 * data, so loading a config leads down to both. Ids are not part of the files: a loaded world
 * keeps -1 until SetupIds has run.
 */
#include "game/meta/world/MetaWorldConfig.h"

#include "engine/storage/Assets.h"

namespace Zanto::Pelko {

std::shared_ptr<MetaWorldBuildingData> MetaWorldBuildingData::Load(const engine::AssetReader& reader) {
    auto data = std::make_shared<MetaWorldBuildingData>();
    // Template and cost are read without a default, unlike the icon, which may be left out.
    data->template_ = reader.TemplateRef("template");
    data->cost = reader.Int("cost");
    if (data->cost < 0) reader.Fail("cost", "must not be negative");
    data->icon = reader.String("icon", "");
    return data;
}

std::shared_ptr<MetaWorld> MetaWorld::Load(const engine::AssetReader& reader) {
    auto world = std::make_shared<MetaWorld>();
    world->controller = reader.TemplateRef("controller");
    world->WorldName = reader.String("WorldName", "");
    // The order matters: an entry's index is the slot number under which MetaWorldManager looks up
    // its built flag.
    for (const engine::AssetReader& entry : reader.Array("buildingData"))
        world->buildingData.push_back(entry.AsAssetRef<MetaWorldBuildingData>());
    if (world->buildingData.empty()) reader.Fail("buildingData", "needs one building per slot");
    world->minReward = reader.Int("minReward", 0);
    world->maxReward = reader.Int("maxReward", 0);
    return world;
}

std::shared_ptr<MetaWorldConfig> MetaWorldConfig::Load(const engine::AssetReader& reader) {
    auto config = std::make_shared<MetaWorldConfig>();
    for (const engine::AssetReader& entry : reader.Array("worlds"))
        config->worlds.push_back(entry.AsAssetRef<MetaWorld>());
    if (config->worlds.empty()) reader.Fail("worlds", "needs at least one world");
    return config;
}

void MetaWorldConfig::SetupIds() {
    for (size_t i = 0; i < worlds.size(); ++i) {
        // Empty entries and worlds that already carry the right id are skipped, so a second call
        // copies nothing.
        if (!worlds[i] || worlds[i]->WorldId == static_cast<int>(i)) continue;
        // Two entries that share one loaded world, both at -1, become separate copies numbered 0
        // and 1. The copies still share their building data.
        auto numbered = std::make_shared<MetaWorld>(*worlds[i]);
        numbered->WorldId = static_cast<int>(i);
        worlds[i] = numbered;
    }
}

namespace {
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<MetaWorldBuildingData>("MetaWorldBuildingData",
                                                        &MetaWorldBuildingData::Load);
    engine::Assets::RegisterKind<MetaWorld>("MetaWorld", &MetaWorld::Load);
    engine::Assets::RegisterKind<MetaWorldConfig>("MetaWorldConfig", &MetaWorldConfig::Load);
    return true;
}();
} // namespace

} // namespace Zanto::Pelko
