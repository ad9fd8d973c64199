/*
 * Flips a stored setting and keeps the animator in step: Execute inverts Selected(), and each
 * subclass here reads and writes its own preference through SettingsManager.
 */
#include "game/level/ui/SettingsToggleButton.h"

#include "game/framework/appservices/SettingsManager.h"

namespace Zanto::Vantor {

void SettingsToggleButton::UpdateState() {
    if (animator) animator->SetBool("Selected", Selected());
}

void SettingsToggleButton::Execute() {
    SetSelected(!Selected());
    // The base SetSelected does not redraw, so this call is needed there; the three subclasses
    // have redrawn already.
    UpdateState();
}

bool MusicToggleButton::Selected() const {
    return SettingsManager::MusicOn();
}

void MusicToggleButton::SetSelected(bool value) {
    m_selected = value;
    SettingsManager::ToggleMusic(value);
    UpdateState();
}

bool SFXToggleButton::Selected() const {
    return SettingsManager::SFXOn();
}

void SFXToggleButton::SetSelected(bool value) {
    m_selected = value;
    SettingsManager::ToggleSFX(value);
    UpdateState();
}

bool HapticsToggleButton::Selected() const {
    return SettingsManager::HapticsOn();
}

void HapticsToggleButton::SetSelected(bool value) {
    m_selected = value;
    SettingsManager::ToggleHaptics(value);
    UpdateState();
}

} // namespace Zanto::Vantor
