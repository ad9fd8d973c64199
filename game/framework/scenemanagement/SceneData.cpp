/*
 * Reads the scene name of a SceneData asset, reports an empty one through the reader, and
 * registers the loader under its kind during static initialization.
 */
#include "game/framework/scenemanagement/SceneData.h"

#include "engine/storage/Assets.h"

namespace Zanto {

std::shared_ptr<SceneData> SceneData::Load(const engine::AssetReader& reader) {
    auto data = std::make_shared<SceneData>();
    data->Name = reader.String("Name");
    if (data->Name.empty()) reader.Fail("Name", "empty scene name");
    return data;
}

namespace {
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<SceneData>("SceneData", &SceneData::Load);
    return true;
}();
} // namespace

} // namespace Zanto
