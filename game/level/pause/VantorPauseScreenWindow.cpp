/*
 * Ties the window to one pause and one input lock. Close ends the pause first, then runs the base
 * close, and gives the lock back last.
 */
#include "game/level/pause/VantorPauseScreenWindow.h"

#include "game/level/manager/GameServiceManager.h"
#include "game/level/pause/PauseController.h"

namespace Zanto::Vantor::Pause {

void VantorPauseScreenWindow::Show() {
    Window::Show();
    if (GameServiceManager* root = GameServiceManager::Instance.Get()) {
        root->TogglePlayerInput(false);
        // Remembered so that Close switches input on again only if this window had switched it
        // off.
        m_holdsInputLock = true;
    }
}

void VantorPauseScreenWindow::Close() {
    if (IsClosing()) return;
    if (PauseController* controller = PauseController::Instance.Get()) controller->SetIsPaused(false);
    Window::Close();
    if (m_holdsInputLock) {
        m_holdsInputLock = false;
        if (GameServiceManager* root = GameServiceManager::Instance.Get()) root->TogglePlayerInput(true);
    }
}

} // namespace Zanto::Vantor::Pause
