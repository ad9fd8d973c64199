#pragma once
// Makes the default game mode current when it wakes: creates the mode's level progression (loading the
// player's progress) and its extra objects, then loads the mode's scene before its first frame. The
// progress is written at every level end (by the LevelsSystem) and again when the application is paused or
// quits, each time after any currency amount that is not on disk yet.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/framework/gamelevels/LevelsSystem.h"
#include "game/framework/gamemode/GameMode.h"
#include "game/framework/singletons/PersistentSingleton.h"

#include <memory>
#include <vector>

namespace Zanto::GameModes {

class GameModeProvider : public PersistentSingleton<GameModeProvider> {
public:
    static constexpr int ExecutionOrder = -10;

    // Designer-set.
    std::shared_ptr<const GameMode> defaultGameMode;

    std::shared_ptr<const GameMode> CurrentGameMode;
    std::unique_ptr<LevelsSystem> CurrentLevelsSystem;
    // The extra objects this provider created for the mode in force.
    std::vector<engine::Ref<engine::GameObject>> additionalElements;

    // CurrentGameMode's globalSettings, or none.
    std::shared_ptr<const SettingsContainer> CurrentSettings() const;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // A new LevelsSystem for the current mode, then its extra objects.
    void LoadGameMode();
    void LoadGameModeScene();
    void SpawnGameModeElements();
    // Destroys the extra objects created for the previous mode, last first, at the end of the frame.
    void DeletePreviousGameModeElements();
    // Switches to `newGameMode` and loads its scene; the level progression stays that of the first mode.
    void SwapGameMode(std::shared_ptr<const GameMode> newGameMode);

private:
    void SaveProgress();
};

} // namespace Zanto::GameModes
