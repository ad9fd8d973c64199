/*
 * Starts the display's move without waiting for it to finish; a missing display is logged and
 * nothing moves.
 */
#include "game/mechanics/demo/ProgressAdjusterTest.h"

#include "game/framework/debug/DebugsController.h"

namespace Zanto {

void ProgressAdjusterTest::SetProgress() {
    ProgressDisplay* display = progressDisplay.Get();
    if (!display) {
        DebugsController::MissingReference("progressDisplay");
        return;
    }
    display->UpdateProgressTo(targetProgress).Forget();
}

} // namespace Zanto
