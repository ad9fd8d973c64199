/*
 * Loads the table that gives item types their icons and searches it by type. The loader is
 * registered under its kind name during static initialisation.
 */
#include "game/meta/reward/PelkoItemsVisualsSettings.h"

#include "engine/storage/Assets.h"
#include "game/framework/debug/DebugsController.h"

namespace Zanto::Pelko {

// The result points into AllVisualSettings, so it must not be used after that list changes or the
// settings object is gone.
const ItemTypeVisualSettings* PelkoItemsVisualsSettings::GetSettingsByType(ItemType type) const {
    for (const ItemTypeVisualSettings& settings : AllVisualSettings)
        if (settings.TargetType == type) return &settings;
    DebugsController::Send("Failed to get VisualSettings for type " + ItemTypeName(type) +
                               ". Check array of settings.",
                           DebugType::Error);
    return nullptr;
}

std::shared_ptr<PelkoItemsVisualsSettings>
PelkoItemsVisualsSettings::Load(const engine::AssetReader& reader) {
    auto settings = std::make_shared<PelkoItemsVisualsSettings>();
    // Entries keep their file order, which matters to the search: if type 0 is listed with "gift"
    // and then with "paw", "gift" is found. A type left out goes unnoticed here and is reported at
    // lookup.
    for (const engine::AssetReader& entry : reader.Array("AllVisualSettings")) {
        ItemTypeVisualSettings item;
        item.TargetType = entry.Enum<ItemType>("TargetType", kItemTypeCount);
        item.TypeIcon = entry.String("TypeIcon");
        settings->AllVisualSettings.push_back(item);
    }
    return settings;
}

namespace {
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<PelkoItemsVisualsSettings>("PelkoItemsVisualsSettings",
                                                            &PelkoItemsVisualsSettings::Load);
    return true;
}();
} // namespace

} // namespace Zanto::Pelko
