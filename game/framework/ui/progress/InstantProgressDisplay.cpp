/*
 * Shows the value first, then returns a finished task, so callers can await it like an animated
 * update.
 */
#include "game/framework/ui/progress/InstantProgressDisplay.h"

namespace Zanto {

engine::Task<> InstantProgressDisplay::UpdateProgressTo(float normalizedProgress) {
    SetCurrentProgressTo(normalizedProgress);
    engine::CompletionSource<void> done;
    done.TrySetResult();
    return done.GetTask();
}

} // namespace Zanto
