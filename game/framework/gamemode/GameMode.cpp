/*
 * Builds a game mode from its asset file, resolving the scene, levels and settings as asset
 * references and keeping the level manager and extras as template names. Nothing is instantiated
 * here.
 */
#include "game/framework/gamemode/GameMode.h"

#include "engine/storage/Assets.h"

namespace Zanto::GameModes {

std::shared_ptr<GameMode> GameMode::Load(const engine::AssetReader& reader) {
    auto mode = std::make_shared<GameMode>();
    mode->sceneToLoad = reader.AssetRef<SceneData>("sceneToLoad");
    mode->levelsContainer = reader.AssetRef<GameModeLevelsContainer>("levelsContainer");
    mode->levelManager = reader.TemplateRef("levelManager");
    mode->globalSettings = reader.AssetRef<SettingsContainer>("globalSettings");
    for (const engine::AssetReader& entry : reader.OptionalArray("additionalElements")) {
        std::string name = entry.AsString();
        // Fails on the entry rather than on the whole reader, so the error belongs to that one
        // array element.
        if (name.empty()) entry.Fail("empty template name");
        mode->additionalElements.push_back(std::move(name));
    }
    return mode;
}

namespace {
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<GameMode>("GameMode", &GameMode::Load);
    return true;
}();
} // namespace

} // namespace Zanto::GameModes
