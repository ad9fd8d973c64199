#pragma once
// The settings window: music, sound effects and haptics toggles. Inside a level it shows the in-game
// panel instead of the close button, and the board ignores the pointer while it is open.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/framework/windows/Window.h"

namespace Zanto::Vantor {

class SettingsWindow : public Window {
public:
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::GameObject> inGame;

    bool IsPopup() const override { return true; }

    void Setup(bool showInGame);
    // Takes one input lock when a level's service root exists.
    void Show() override;
    // Gives the lock back once, at the close that really closes.
    void Close() override;

private:
    bool m_holdsInputLock = false;
};

} // namespace Zanto::Vantor
