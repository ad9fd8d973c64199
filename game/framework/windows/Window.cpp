#include "game/framework/windows/Window.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Zanto {

void Window::Awake() {
    m_closeSource = engine::CompletionSource<void>();
}

void Window::OnDestroy() {
    Destroyed.Invoke(*this);
}

void Window::Show() {
    GetGameObject().SetActive(true);
    Opening.Invoke();
}

void Window::Close() {
    if (m_isClosing) return;
    StartCloseProcess();
    EndCloseProcess();
}

void Window::StartShowProcess() {
    Window::Show();
}

void Window::EndShowProcess() {
    Opened.Invoke();
    OnWindowOpened();
}

void Window::StartCloseProcess() {
    m_isClosing = true;
    BeforeClosing();
    Closing.Invoke();
}

void Window::EndCloseProcess() {
    Closed.Invoke();
    m_closeSource.TrySetResult();
    // Removed at the end of the frame, so code after Close in the same call still reaches the fields.
    if (IsAlive() && !GetGameObject().IsDestroying()) engine::Destroy(GetGameObject());
}

void Window::Enable() {
    GetGameObject().SetActive(true);
}

void Window::Disable() {
    GetGameObject().SetActive(false);
}

} // namespace Zanto
