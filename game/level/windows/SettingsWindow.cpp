/*
 * Ties one hold on the player's input to the window's life: Show turns input off and records that,
 * and Close turns it back on only if this window had turned it off.
 */
#include "game/level/windows/SettingsWindow.h"

#include "game/level/manager/GameServiceManager.h"

namespace Zanto::Vantor {

void SettingsWindow::Setup(bool showInGame) {
    if (closeButton) closeButton->GetGameObject().SetActive(!showInGame);
    if (inGame) inGame->SetActive(showInGame);
}

void SettingsWindow::Show() {
    Window::Show();
    if (closeButton)
        closeButton->OnClick().AddListener([self = engine::Ref<SettingsWindow>(this)] {
            if (SettingsWindow* w = self.Get()) w->Close();
        });
    if (GameServiceManager* root = GameServiceManager::Instance.Get()) {
        root->TogglePlayerInput(false);
        m_holdsInputLock = true;
    }
}

void SettingsWindow::Close() {
    // A repeated Close stops here, before the base class runs a second time.
    if (IsClosing()) return;
    Window::Close();
    if (!m_holdsInputLock) return;
    m_holdsInputLock = false;
    if (GameServiceManager* root = GameServiceManager::Instance.Get()) root->TogglePlayerInput(true);
}

} // namespace Zanto::Vantor
