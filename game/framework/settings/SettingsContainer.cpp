/*
 * Fills a container from the AllSettings array in file order and registers the loader under its
 * kind during static initialization.
 */
#include "game/framework/settings/SettingsContainer.h"

#include "engine/storage/Assets.h"

namespace Zanto {

std::shared_ptr<SettingsContainer> SettingsContainer::Load(const engine::AssetReader& reader) {
    auto container = std::make_shared<SettingsContainer>();
    for (const engine::AssetReader& entry : reader.OptionalArray("AllSettings")) {
        const auto& value = entry.Json();
        // An empty entry becomes a null pointer instead of being dropped, so later entries keep
        // their index; GetSettingsFromType skips it.
        if (value.is_null() || (value.is_string() && value.get_ref<const std::string&>().empty())) {
            container->AllSettings.push_back(nullptr);
            continue;
        }
        container->AllSettings.push_back(entry.AsAssetRef<SettingsSO>());
    }
    return container;
}

namespace {
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<SettingsContainer>("SettingsContainer", &SettingsContainer::Load);
    return true;
}();
} // namespace

} // namespace Zanto
