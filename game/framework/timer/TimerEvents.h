#pragma once
// The countdown timer's event hub.

#include "game/framework/events/Event.h"

namespace Zanto {

class TimerEvents {
public:
    TimerEvents() = delete;

    // The time left after a tick (below zero on the last one when the frame overshoots).
    static inline Event<float> OnTimerUpdate;
    static inline Event<> OnTimerEnded;
    static inline Event<> OnTimerReset;
    static inline Event<> OnTimeAdded;
};

} // namespace Zanto
