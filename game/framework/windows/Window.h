#pragma once
// The base of every screen and pop-up. A window is built from a template, shown once, listed by the window
// service while it is open, and destroyed when it closes; a closed window is never reused.
//
// The close sequence: BeforeClosing, then Closing (the service unlists the window here), then Closed, then
// CloseTask finishes, then the object is destroyed at the end of the frame.

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "game/framework/events/Event.h"

namespace Zanto {

class Window : public engine::Behaviour {
public:
    Event<> Opening;
    Event<> Opened;
    Event<> Closing;
    Event<> Closed;
    // Raised when the window is destroyed, whether or not it closed first (its scene unloaded, say), so the
    // window service never lists a window that is gone.
    Event<Window&> Destroyed;

    // Finishes when the window has closed.
    engine::Task<> CloseTask() const { return m_closeSource.GetTask(); }
    // Set when closing begins; never cleared.
    bool IsClosing() const { return m_isClosing; }

    virtual bool IsPopup() const { return false; }

    // Makes a fresh close awaitable.
    void Awake() override;
    void OnDestroy() override;

    // Activates the object and raises Opening.
    virtual void Show();
    virtual void OnWindowOpened() {}
    // Closes at most once; see the sequence above.
    virtual void Close();
    virtual void BeforeClosing() {}

    // For scene bindings such as animation events.
    void StartShowProcess();
    // Raises Opened, then OnWindowOpened.
    void EndShowProcess();
    // Marks the window closing, runs BeforeClosing and raises Closing; it neither tests IsClosing first
    // nor finishes the close.
    void StartCloseProcess();
    // Raises Closed, finishes CloseTask and destroys the object (if it still exists).
    void EndCloseProcess();
    void Enable();
    void Disable();

private:
    engine::CompletionSource<void> m_closeSource;
    bool m_isClosing = false;
};

} // namespace Zanto
