/*
 * Keeps one entry per listing, made of a window reference and the ids of two subscriptions on that
 * window. Closing or Destroyed, whichever comes first, leads to Unlist, which drops the entry and
 * both subscriptions. Queries filter the entries through Live and hand out a fresh vector, so
 * callers can close windows while walking the result.
 */
#include "game/framework/windows/WindowCreator.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace Zanto {

// Tests the component and its object separately, as either may be marked for destruction while the
// reference still resolves.
bool WindowCreator::Live(const engine::Ref<Window>& window) {
    const Window* w = window.Get();
    return w && !w->IsDestroying() && !w->GetGameObject().IsDestroying();
}

std::vector<Window*> WindowCreator::CurrentWindows() const {
    std::vector<Window*> open;
    for (const Entry& entry : currentWindows)
        if (Live(entry.window)) open.push_back(entry.window.Get());
    return open;
}

bool WindowCreator::IsAnyWindowsOpened() const {
    return std::any_of(currentWindows.begin(), currentWindows.end(),
                       [](const Entry& entry) { return Live(entry.window); });
}

void WindowCreator::List(Window& window) {
    // The handlers hold references, not raw pointers, so they do nothing if the service or the
    // window is gone when they run.
    engine::Ref<WindowCreator> self(this);
    engine::Ref<Window> listed(window);
    Entry entry;
    entry.window = listed;
    entry.closingId = window.Closing.Subscribe([self, listed] {
        if (WindowCreator* creator = self.Get())
            if (Window* w = listed.Get()) creator->Unlist(*w);
    });
    entry.destroyedId = window.Destroyed.Subscribe([self](Window& w) {
        if (WindowCreator* creator = self.Get()) creator->Unlist(w);
    });
    currentWindows.push_back(std::move(entry));
}

void WindowCreator::Unlist(const Window& window) {
    // Matched by address without resolving the reference, since Destroyed calls this for a window
    // that is on its way out.
    auto it = std::find_if(currentWindows.begin(), currentWindows.end(),
                           [&](const Entry& entry) { return entry.window.Unchecked() == &window; });
    // A window that is not listed is ignored, so a second call does no harm.
    if (it == currentWindows.end()) return;
    if (Window* w = it->window.Get()) {
        w->Closing.Unsubscribe(it->closingId);
        w->Destroyed.Unsubscribe(it->destroyedId);
    }
    currentWindows.erase(it);
}

void WindowCreator::AddNewWindow(Window& window) {
    // Listed first, so a NewWindowOpened listener already finds the window in CurrentWindows.
    List(window);
    NewWindowOpened.Invoke(window);
}

void WindowCreator::AddExistingWindow(Window& window) {
    List(window);
}

void WindowCreator::CloseAll() {
    // A copy: each close takes its window out of the list.
    for (Window* window : CurrentWindows())
        if (window->IsAlive()) window->Close();
}

void WindowCreator::OnDestroy() {
    // Windows can outlive the service; their events must not keep its handlers.
    for (const Entry& entry : currentWindows)
        if (Window* w = entry.window.Get()) {
            w->Closing.Unsubscribe(entry.closingId);
            w->Destroyed.Unsubscribe(entry.destroyedId);
        }
    currentWindows.clear();
}

} // namespace Zanto
