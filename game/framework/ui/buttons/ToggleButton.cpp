/*
 * Keeps an on/off state in step with the preferences, an animator and listeners. Enabling loads
 * the state, announces it, poses the animator and then listens for presses. A press flips the
 * state and stores it before raising the event, so a handler that calls CurrentStatus reads the
 * new value.
 */
#include "game/framework/ui/buttons/ToggleButton.h"

#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"

namespace Zanto {

bool ToggleButton::DefaultStatus() const {
    return engine::Device::IsIPhone() ? defaultStatusIOS : defaultStatusAndroid;
}

bool ToggleButton::CurrentStatus() const {
    // Stored as 1 or 0; a stored value other than 1 reads as off.
    return engine::Preferences::GetInt(Key(), DefaultStatus() ? 1 : 0) == 1;
}

void ToggleButton::SaveStatus() {
    engine::Preferences::SetInt(Key(), status ? 1 : 0);
}

void ToggleButton::LoadStatus() {
    status = CurrentStatus();
}

void ToggleButton::Setup() {
    status = CurrentStatus();
    onClick.Invoke(status);
}

void ToggleButton::OnEnable() {
    // Raises onClick on every enable, without a press, so listeners must accept a repeated state.
    Setup();
    if (engine::Animator* animator = anim.Get()) {
        animator->SetBool("status", status);
        animator->Play(status ? "ON IDLE" : "OFF IDLE");
    }
    if (engine::Button* b = button.Get()) {
        engine::Ref<ToggleButton> self(this);
        m_listener = b->OnClick().AddListener([self] {
            if (ToggleButton* toggle = self.Get()) toggle->ButtonPress();
        });
        // Remembers the button actually listened to, so OnDisable finds it even if `button` is
        // reassigned meanwhile.
        m_listenedButton = engine::Ref<engine::Button>(b);
    }
}

void ToggleButton::OnDisable() {
    if (engine::Button* b = m_listenedButton.Get()) b->OnClick().RemoveListener(m_listener);
    m_listenedButton = nullptr;
}

void ToggleButton::ButtonPress() {
    status = !status;
    if (engine::Animator* animator = anim.Get()) animator->SetBool("status", status);
    SaveStatus();
    onClick.Invoke(status);
}

} // namespace Zanto
