/*
 * Plays the success haptic when the pet-complete window starts.
 */
#include "game/meta/reward/DogCompleteWindow.h"

#include "game/framework/haptics/HapticsProvider.h"

namespace Zanto::Pelko {

void DogCompleteWindow::Start() {
    HapticsProvider::Success();
}

} // namespace Zanto::Pelko
