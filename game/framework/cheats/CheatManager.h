#pragma once
// Opens the developer cheat window: through a visible button in debug builds, and in other builds through
// a hidden order of presses on four invisible corner buttons, each press within delayBeforeReset seconds
// of scaled time of the one before.

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/framework/singletons/SceneSingleton.h"

#include <vector>

namespace Zanto::Cheats {

class CheatManager : public SceneSingleton<CheatManager> {
public:
    enum class ButtonID { BottomLeft = 0, BottomRight = 1, TopLeft = 2, TopRight = 3 };

    // 0 waits for the next press for ever.
    float delayBeforeReset = 0.0f;
    // Read by the editor only.
    bool showButtonOnEditor = true;
    engine::Ref<engine::Button> visibleButton;
    engine::Ref<engine::Button> bottomLeftButton, topLeftButton, topRightButton, bottomRightButton;
    std::vector<ButtonID> correctOrder;

    std::vector<ButtonID> currentOrder;
    float currentTime = 0.0f;
    bool waitingForInput = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Opens the window unless one is open already (then only a warning).
    void ShowCheatsWindow();
    void BottomLeftClicked() { AddNewInputAndCheck(ButtonID::BottomLeft); }
    void BottomRightClicked() { AddNewInputAndCheck(ButtonID::BottomRight); }
    void TopLeftClicked() { AddNewInputAndCheck(ButtonID::TopLeft); }
    void TopRightClicked() { AddNewInputAndCheck(ButtonID::TopRight); }
    void AddNewInputAndCheck(ButtonID id);
    void UpdateInvisibleButtonsState(bool newState);
    void Reset();

private:
    struct Wiring {
        engine::Ref<engine::Button> button;
        int listener;
    };
    void Wire(const engine::Ref<engine::Button>& button, void (CheatManager::*method)());
    std::vector<Wiring> m_wired;
};

} // namespace Zanto::Cheats
