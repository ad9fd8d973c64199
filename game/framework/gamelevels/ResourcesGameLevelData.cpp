/*
 * Reads a level asset that holds an address and, when the level is loaded, creates the template
 * registered under the matching path.
 */
#include "game/framework/gamelevels/ResourcesGameLevelData.h"

#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/storage/Assets.h"
#include "game/framework/richtext/RichTextExtensions.h"

namespace Zanto {

void ResourcesGameLevelData::LoadData() const {
    const std::string path = ResourcePath();
    if (!engine::Templates::Exists(path)) {
        engine::Log::Error(RichTextExtensions::SetColor("Failed", Color::Red()) +
                           " to load the level resource at path: " + path);
        return;
    }
    engine::Instantiate(path);
}

std::shared_ptr<ResourcesGameLevelData> ResourcesGameLevelData::Load(const engine::AssetReader& reader) {
    auto level = std::make_shared<ResourcesGameLevelData>();
    level->address = reader.String("address");
    // Reported while the asset is read; otherwise an empty address would surface only in play, as
    // a lookup of "Levels/".
    if (level->address.empty()) reader.Fail("address", "empty address");
    return level;
}

namespace {
// Registration is a side effect of initialising this constant, whose value is not read, hence
// maybe_unused.
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<ResourcesGameLevelData>("ResourcesGameLevelData",
                                                         &ResourcesGameLevelData::Load);
    return true;
}();
} // namespace

} // namespace Zanto
