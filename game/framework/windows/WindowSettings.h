#pragma once
// The window templates of a game mode, held in its settings container. Windows are created by type: the
// first listed template whose window is of the requested class wins.
//
// Asset file (kind "WindowSettings"):
//     { "type": "WindowSettings", "windows": ["CheatsWindow", "VantorPauseScreenWindow", ...] }
// Each entry names a template registered through WindowTemplateRegistry; no two may have the same window
// class.

#include "engine/core/Object.h"
#include "engine/storage/AssetReader.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/richtext/RichTextExtensions.h"
#include "game/framework/settings/SettingsSO.h"
#include "game/framework/windows/WindowTemplateRegistry.h"

#include <memory>
#include <string>
#include <vector>

namespace Zanto {

class WindowSettings : public SettingsSO {
public:
    // Template names, in the designer's order.
    std::vector<std::string> windows;

    // The name of the first template whose window is a T (or derives from T); none (empty) with a debug
    // line naming the type.
    template <class T> std::string GetWindowFromType() const {
        for (const std::string& name : windows) {
            const WindowType* type = WindowTemplateRegistry::Find(name);
            if (type && type->Is<T>()) return name;
        }
        DebugsController::Send(RichTextExtensions::SetColor("Failed", Color::Red()) +
                                   " to find Window with type " + engine::TypeName<T>(),
                               DebugType::Normal);
        return {};
    }

    // Throws engine::ConfigError at the first pair of entries with the same window class, or at an entry
    // that is not a registered window template.
    void Validate() const;
    // Orders the entries by the first character of their names; equal first characters keep their order.
    void Sort();

    static std::shared_ptr<WindowSettings> Load(const engine::AssetReader& reader);
};

} // namespace Zanto
