/*
 * Takes an optional template name from a level asset and creates that template when the level is
 * loaded.
 */
#include "game/framework/gamelevels/TemplateLevelData.h"

#include "engine/core/Templates.h"
#include "engine/storage/Assets.h"

namespace Zanto {

void TemplateLevelData::LoadData() const {
    if (levelTemplate.empty()) return;
    // An unknown name is logged by Instantiate.
    engine::Instantiate(levelTemplate);
}

std::shared_ptr<TemplateLevelData> TemplateLevelData::Load(const engine::AssetReader& reader) {
    auto level = std::make_shared<TemplateLevelData>();
    // The default makes the key optional, and LoadData returns early on the empty name it leaves.
    level->levelTemplate = reader.String("levelTemplate", "");
    return level;
}

namespace {
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<TemplateLevelData>("TemplateLevelData", &TemplateLevelData::Load);
    return true;
}();
} // namespace

} // namespace Zanto
