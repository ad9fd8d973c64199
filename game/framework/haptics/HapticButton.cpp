/*
 * Ties a two-look button to the haptics switch in a loop. A tap asks HapticsProvider to swap, the
 * provider raises OnHapticsStateChanged, and the listener set up in Awake changes the look. The
 * tap does not touch the look itself, so a failed swap leaves it as it was.
 */
#include "game/framework/haptics/HapticButton.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/haptics/HapticsProvider.h"
#include "game/framework/haptics/SettingsEvents.h"

namespace Zanto {

void HapticButton::OnValidate() {
    button = engine::Ref<MultipleImageButton>(GetComponent<MultipleImageButton>());
}

void HapticButton::Awake() {
    if (!button) OnValidate(); // added at run time rather than built with its scene
    engine::Ref<HapticButton> self(this);
    // The event is static and can outlive this button, so the listener holds a Ref and checks it
    // on each call.
    m_listener = SettingsEvents::OnHapticsStateChanged.Subscribe([self](bool state) {
        if (HapticButton* owner = self.Get()) owner->UpdateState(state);
    });
    m_subscribed = true;
    MultipleImageButton* b = button.Get();
    if (!b) {
        DebugsController::MissingReference("button");
        return;
    }
    // Both looks get the same handler, since a tap flips the switch whichever one is showing.
    for (ButtonState state : {ButtonState::Active, ButtonState::Inactive})
        if (ImageButtonData* data = b->GetStateButton(state))
            data->OnClick = [self] {
                if (HapticButton* owner = self.Get()) owner->ToggleHaptics();
            };
    // The event reports swaps, not the present value, so the first look is read from the switch
    // directly.
    UpdateState(HapticsProvider::HasHaptics);
}

void HapticButton::OnDestroy() {
    if (m_subscribed) SettingsEvents::OnHapticsStateChanged.Unsubscribe(m_listener);
    m_subscribed = false;
}

void HapticButton::UpdateState(bool newState) {
    if (MultipleImageButton* b = button.Get()) b->SetState(newState);
}

void HapticButton::ToggleHaptics() {
    if (HapticsProvider* provider = HapticsProvider::Instance.Get())
        provider->SwapHaptic();
    else
        engine::Log::Error("The haptic button found no HapticsProvider.");
}

} // namespace Zanto
