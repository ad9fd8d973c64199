/*
 * Finds a type's icon name; a missing provider or missing settings gives an empty name without an
 * error line.
 */
#include "game/meta/reward/PelkoSettingsProvider.h"

namespace Zanto::Pelko {

std::string PelkoSettingsProvider::TypeIconOf(ItemType type) {
    PelkoSettingsProvider* provider = Instance.Get();
    if (!provider || !provider->itemsVisualSettings) return {};
    const ItemTypeVisualSettings* settings = provider->itemsVisualSettings->GetSettingsByType(type);
    return settings ? settings->TypeIcon : std::string();
}

} // namespace Zanto::Pelko
