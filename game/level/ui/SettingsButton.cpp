/*
 * Hooks the button on its own object to Execute, which opens the settings window; without a button
 * or window creator nothing happens.
 */
#include "game/level/ui/SettingsButton.h"

#include "engine/core/GameObject.h"
#include "game/framework/windows/WindowCreator.h"
#include "game/level/windows/SettingsWindow.h"

namespace Zanto::Vantor {

void SettingsButton::Awake() {
    engine::Button* own = GetGameObject().GetComponent<engine::Button>();
    if (!own) return;
    button = engine::Ref<engine::Button>(own);
    // Holds a reference instead of `this`, so a click after this component is destroyed does
    // nothing.
    own->OnClick().AddListener([self = engine::Ref<SettingsButton>(this)] {
        if (SettingsButton* b = self.Get()) b->Execute();
    });
}

void SettingsButton::Execute() {
    WindowCreator* creator = WindowCreator::Instance.Get();
    if (!creator) return;
    creator->CreateWindow<SettingsWindow>().Setup(inGame);
}

} // namespace Zanto::Vantor
