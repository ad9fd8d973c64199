#pragma once
// The settings event hub: every view of the haptics switch listens here, so they all follow one change.

#include "game/framework/events/Event.h"

namespace Zanto {

class SettingsEvents {
public:
    SettingsEvents() = delete;

    // The new state of the haptics switch.
    static inline Event<bool> OnHapticsStateChanged;
};

} // namespace Zanto
