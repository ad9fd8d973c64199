#pragma once
// The level progression of the game mode in force: which level is next, the highest one completed and the
// number shown to the player. Loaded from its save file when the mode comes into force and written at every
// level end and when the application is paused or quits. It also sends the level events of the analytics
// facade.

#include "game/framework/gamelevels/CurrentLevelData.h"
#include "game/framework/gamelevels/GameLevelData.h"
#include "game/framework/gamemode/GameModeLevelsContainer.h"

#include <memory>
#include <string>

namespace Zanto {

class LevelsSystem {
public:
    std::shared_ptr<const GameModes::GameModeLevelsContainer> levelsContainer;

    // Loads the progress saved for the container, or starts a new record {0, 0, 1} (written at the next
    // save). A saved level index outside the container's levels falls back to restartOnLevel, else 0.
    void Init(std::shared_ptr<const GameModes::GameModeLevelsContainer> targetLevelsContainer);
    // Writes the record atomically, after any currency amount not yet on disk; false when it could not be (or
    // may not be) written.
    bool SaveCurrentLevelData();
    // After a win: remembers the highest level, moves to the next one (wrapping to restartOnLevel after the
    // last) and counts the shown number up.
    void IncreaseGameLevelIndex();

    int LevelIndex() const { return _currentLevelData._levelIndex; }
    int HighestLevelIndex() const { return _currentLevelData._highestLevelIndex; }
    int ShownLevelIndex() const { return _currentLevelData._shownLevelIndex; }
    const CurrentLevelData& Data() const { return _currentLevelData; }
    const std::string& SavePath() const { return m_path; }

    // gameLevels[LevelIndex], or none (logged) when the index lies outside the list.
    std::shared_ptr<const GameLevelData> CurrentLevel() const;

    // For the cheats: stored as given.
    void SetCurrentLevelIndex(int index) { _currentLevelData._levelIndex = index; }
    void SetHighestLevelIndex(int index) { _currentLevelData._highestLevelIndex = index; }
    void SetShownLevelIndex(int index) { _currentLevelData._shownLevelIndex = index; }

    // Loads the active scene again by its build index (not through SceneAppManager).
    void Reload();

    void StartEvent();
    // The finished event, the next level, the write, then "Complete Level: N": the rewards of the level must
    // be granted (and so saved) before this runs.
    void CompleteEvent();
    // The finished event, the write (the level stays), then "Fail Level: N".
    void FailEvent();
    // "CUSTOM EVENT: " + id in every build, then the analytics custom event.
    void CustomEvents(const std::string& id);

private:
    int LevelCount() const { return levelsContainer ? levelsContainer->LevelCount() : 0; }
    void KeepLevelIndexInRange();

    CurrentLevelData _currentLevelData = CurrentLevelData::New();
    std::string m_path;
};

} // namespace Zanto
