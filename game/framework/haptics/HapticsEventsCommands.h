#pragma once
// The haptic effects for scene bindings (a button's click, an animation event).

#include "engine/core/Component.h"

namespace Zanto {

class HapticsEventsCommands : public engine::Behaviour {
public:
    // Amplitude of SingleHaptic, designer-set.
    float strength = 1.0f;

    void SingleHaptic();
    void SuccessHaptic();
    void HeavyHaptic();
    void SoftHaptic();
};

} // namespace Zanto
