/*
 * Calls UpdateBackgroundStatus(0) once on Start; without a BackgroundManager instance it does
 * nothing.
 */
#include "game/scenes/WinThemeStep.h"

#include "game/meta/background/BackgroundManager.h"

namespace Zanto {

void WinThemeStep::Start() {
    if (Pelko::BackgroundManager* themes = Pelko::BackgroundManager::Instance.Get())
        themes->UpdateBackgroundStatus(0);
}

} // namespace Zanto
