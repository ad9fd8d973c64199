#pragma once
// The pause window. Closing it ends its pause; while it is open the board ignores the pointer, so a drag
// made on the frozen board cannot start a swap.

#include "game/framework/windows/Window.h"

namespace Zanto::Vantor::Pause {

class VantorPauseScreenWindow : public Window {
public:
    bool IsPopup() const override { return true; }

    void Show() override;
    // Ends the window's pause once, when its close begins; a second call does nothing, so a window closed
    // twice cannot end the pause of another one.
    void Close() override;

private:
    bool m_holdsInputLock = false;
};

} // namespace Zanto::Vantor::Pause
