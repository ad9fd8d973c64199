#pragma once
// The developer cheat window: tabs of buttons that end or restart the level, change the game speed,
// reset progress, jump to a level and add or remove currency.

#include "game/framework/cheats/CheatsTab.h"
#include "game/framework/windows/Window.h"

#include <memory>
#include <vector>

namespace Zanto {
class LevelsSystem;
}

namespace Zanto::Cheats {

class CheatsWindow : public Window {
public:
    // In display order; the first is selected when the window starts (none when there are none).
    std::vector<std::unique_ptr<CheatsTab>> AllTabs;

    void Start() override;

    void SetupTabs();
    void TabWasPressed(CheatsTab& tabPressed);

    void CompleteLevel();
    void FailLevel();
    void RestarLevel();
    void ResetLevels();
    void IncreaseGameSpeed();
    void DecreaseGameSpeed();
    void DefaultGameSpeed();
    // A new empty object at the origin (for a game-speed controller when the scene has none).
    static engine::GameObject& SpawnEmptyObject();

    // The current game mode's levels system, or none after a MissingReference line.
    static LevelsSystem* CurrentLevels();
};

} // namespace Zanto::Cheats
