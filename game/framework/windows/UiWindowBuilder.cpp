/*
 * Carries out the non-template steps behind CreateWindow: look up the settings, find a root, copy
 * the template under it. The root is found before anything is built, so a scene without one fails
 * with no object to remove. Settings are looked up afresh on each call, so a change of game mode
 * takes effect at the next window.
 */
#include "game/framework/windows/UiWindowBuilder.h"

#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "game/framework/gamemode/GameModeProvider.h"

#include <stdexcept>

namespace Zanto {

// Null when there is no provider, no current container, or no WindowSettings in the container.
std::shared_ptr<const WindowSettings> UiWindowBuilder::CurrentWindowSettings() {
    GameModes::GameModeProvider* provider = GameModes::GameModeProvider::Instance.Get();
    if (!provider) return nullptr;
    auto container = provider->CurrentSettings();
    return container ? container->GetSettings<WindowSettings>() : nullptr;
}

UiRoot& UiWindowBuilder::FindRoot(UiRootType rootType) {
    // With several matching roots, the order of FindObjectsOfType decides.
    for (UiRoot* root : engine::World::Get().FindObjectsOfType<UiRoot>())
        if (root->IsActiveAndEnabled() && root->RootType == rootType) return *root;
    throw std::runtime_error("Can not find UiRoot of type " + ToString(rootType));
}

engine::GameObject& UiWindowBuilder::InstantiateObject(const std::string& templateName, UiRoot& root,
                                                       const std::string& typeName) {
    engine::Transform& parent = root.WindowsParent();
    // Placed on the parent's own origin, so the copy's local placement is the one its builder gives it.
    engine::GameObject* object =
        engine::Instantiate(templateName, &parent, parent.Position(), parent.Rotation());
    if (!object)
        throw engine::ConfigError(SettingsFile(), "windows",
                                  "the window template '" + templateName + "' for " + typeName +
                                      " is not registered");
    return *object;
}

// Falls back to the plain kind name, so an error can still be worded when the settings themselves
// are absent.
std::string UiWindowBuilder::SettingsFile() {
    auto settings = CurrentWindowSettings();
    return settings && !settings->Path().empty() ? settings->Path() : std::string("WindowSettings");
}

// Reached both when no template matches and when there are no settings, since GetWindowTemplate
// returns an empty name for either.
void UiWindowBuilder::FailNoTemplate(const std::string& typeName) {
    throw engine::ConfigError(SettingsFile(), "windows", "no window template of type " + typeName);
}

} // namespace Zanto
