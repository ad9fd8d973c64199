#pragma once
// Holds the item-type icons for the whole run.

#include "game/framework/singletons/PersistentSingleton.h"
#include "game/meta/reward/PelkoItemsVisualsSettings.h"

#include <memory>

namespace Zanto::Pelko {

class PelkoSettingsProvider : public PersistentSingleton<PelkoSettingsProvider> {
public:
    std::shared_ptr<const PelkoItemsVisualsSettings> itemsVisualSettings;

    // The type's icon name, or empty (with the settings' error line).
    static std::string TypeIconOf(ItemType type);
};

} // namespace Zanto::Pelko
