#pragma once
// A game mode's ordered list of settings assets. Parts of the game ask it for the settings of a type
// instead of holding their own reference.
//
// Asset file (kind "SettingsContainer"):
//     { "type": "SettingsContainer", "AllSettings": ["Settings/Currencies.json", null, ...] }
// An entry may be empty (null or ""); every other one must name a settings asset.

#include "engine/core/Object.h"
#include "engine/storage/Asset.h"
#include "engine/storage/AssetReader.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/richtext/RichTextExtensions.h"
#include "game/framework/settings/SettingsSO.h"

#include <memory>
#include <vector>

namespace Zanto {

class SettingsContainer : public engine::Asset {
public:
    std::vector<std::shared_ptr<const SettingsSO>> AllSettings;

    // The first entry that is a T (or derives from T), or none with a debug line naming the type.
    template <class T> std::shared_ptr<const SettingsSO> GetSettingsFromType() const {
        for (const auto& settings : AllSettings)
            if (settings && dynamic_cast<const T*>(settings.get())) return settings;
        DebugsController::Send(RichTextExtensions::SetColor("Failed", Color::Red()) +
                                   " to find SettingsSO with type " + engine::TypeName<T>(),
                               DebugType::Normal);
        return nullptr;
    }

    template <class T> std::shared_ptr<const T> GetSettings() const {
        return std::dynamic_pointer_cast<const T>(GetSettingsFromType<T>());
    }

    static std::shared_ptr<SettingsContainer> Load(const engine::AssetReader& reader);
};

} // namespace Zanto
