/*
 * Show starts a coroutine that takes the input lock, wires the button's click to Close and
 * activates the button after a delay. Close gives the lock back, guided by m_holdsInputLock, which
 * is set only if there was a manager to lock.
 */
#include "game/level/onboarding/OnboardingWindow.h"

#include "game/level/manager/GameServiceManager.h"

namespace Zanto::Vantor::Onboardings {

void OnboardingWindow::Show() {
    Window::Show();
    ShowSequence().Forget();
}

engine::Task<> OnboardingWindow::ShowSequence() {
    GameServiceManager* root = GameServiceManager::Instance.Get();
    if (root) {
        root->TogglePlayerInput(false);
        m_holdsInputLock = true;
    }
    // The click keeps a Ref, not a bare this, so a click that outlives the window finds nothing to
    // close.
    if (MultipleImageButton* dismiss = button.Get())
        if (ImageButtonData* active = dismiss->GetStateButton(ButtonState::Active))
            active->OnClick = [self = engine::Ref<OnboardingWindow>(this)] {
                if (OnboardingWindow* w = self.Get()) w->Close();
            };
    const float delay = root && root->gameplaySetting ? root->GameplaySetting().onboardingButtonDelay : 2.0f;
    co_await engine::Delay(delay);
    if (MultipleImageButton* dismiss = button.Get()) dismiss->SetState(ButtonState::Active);
}

void OnboardingWindow::Close() {
    if (IsClosing()) return;
    Window::Close();
    if (!m_holdsInputLock) return;
    m_holdsInputLock = false;
    if (GameServiceManager* root = GameServiceManager::Instance.Get()) root->TogglePlayerInput(true);
}

} // namespace Zanto::Vantor::Onboardings
