#pragma once
// The construction steps of a window: find its template in the current game mode's WindowSettings, find
// the UiRoot to put it under, build it there and show it.
//
// Failures throw and leave nothing behind: a missing WindowSettings asset or template is broken
// configuration (engine::ConfigError naming the window type); a scene without a UiRoot of the wanted kind
// throws std::runtime_error "Can not find UiRoot of type Local".

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/storage/ConfigError.h"
#include "game/framework/windows/UiRoot.h"
#include "game/framework/windows/Window.h"
#include "game/framework/windows/WindowSettings.h"

#include <memory>
#include <string>

namespace Zanto {

class UiWindowBuilder {
public:
    UiWindowBuilder() = delete;

    // The current game mode's WindowSettings, or none (the lookups on the way log their own lines).
    static std::shared_ptr<const WindowSettings> CurrentWindowSettings();

    // The name of the first template of the current mode whose window is a T; empty when there is none.
    template <class T> static std::string GetWindowTemplate() {
        auto settings = CurrentWindowSettings();
        return settings ? settings->GetWindowFromType<T>() : std::string();
    }

    // The first active UiRoot of the loaded scenes with that kind; throws when there is none.
    static UiRoot& FindRoot(UiRootType rootType);

    // Builds the template under root.WindowsParent(), keeping the template's local placement.
    template <class T> static T& InstantiateWindow(const std::string& templateName, UiRoot& root) {
        engine::GameObject& object = InstantiateObject(templateName, root, engine::TypeName<T>());
        if (T* window = object.GetComponent<T>()) return *window;
        engine::DestroyImmediate(object);
        throw engine::ConfigError(SettingsFile(), "windows",
                                  "the template '" + templateName + "' has no window of type " +
                                      engine::TypeName<T>());
    }

    static void SetupWindow(Window& window) { window.Show(); }

    template <class T> static T& CreateWindow(UiRootType rootType, const std::string& templateName) {
        UiRoot& root = FindRoot(rootType);
        T& window = InstantiateWindow<T>(templateName, root);
        SetupWindow(window);
        return window;
    }

    template <class T> static T& CreateWindow(UiRootType rootType) {
        const std::string name = GetWindowTemplate<T>();
        if (name.empty()) FailNoTemplate(engine::TypeName<T>());
        return CreateWindow<T>(rootType, name);
    }

private:
    static engine::GameObject& InstantiateObject(const std::string& templateName, UiRoot& root,
                                                 const std::string& typeName);
    // The current WindowSettings' path, for messages.
    static std::string SettingsFile();
    [[noreturn]] static void FailNoTemplate(const std::string& typeName);
};

} // namespace Zanto
