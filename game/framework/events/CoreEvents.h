#pragma once
// The level-lifecycle event hub. Raised by the level manager and the pause controller.

#include "game/framework/events/Event.h"

namespace Zanto {

class CoreEvents {
public:
    CoreEvents() = delete;

    static inline Event<> OnLevelStarted;
    static inline Event<> OnLevelCompleted;
    static inline Event<> OnLevelFail;
    static inline Event<bool> OnLevelPause;
};

} // namespace Zanto
