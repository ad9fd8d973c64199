#pragma once
// The settings button of the haptics switch: shows Active while haptics are on and Inactive while off,
// and flips the switch when tapped. Every such button follows the switch through SettingsEvents.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/framework/ui/buttons/MultipleImageButton.h"

namespace Zanto {

class HapticButton : public engine::Behaviour {
public:
    // The MultipleImageButton on this object, taken when the scene is built.
    engine::Ref<MultipleImageButton> button;

    void OnValidate() override;
    void Awake() override;
    void OnDestroy() override;

    // Shows the state's look, label unchanged.
    void UpdateState(bool newState);
    void ToggleHaptics();

private:
    int m_listener = 0;
    bool m_subscribed = false;
};

} // namespace Zanto
