#include "game/framework/gamelevels/LevelsSystem.h"

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/SaveFile.h"
#include "game/framework/analytics/Quillet.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/economy/CurrencyManager.h"
#include "game/framework/richtext/RichTextExtensions.h"
#include "game/framework/save/SavesDirectories.h"

#include <utility>

namespace Zanto {

void LevelsSystem::Init(std::shared_ptr<const GameModes::GameModeLevelsContainer> targetLevelsContainer) {
    levelsContainer = std::move(targetLevelsContainer);
    _currentLevelData = CurrentLevelData::New();
    // Cleared early so that an Init that stops below can't leave the previous container's path in
    // place, where a later save would overwrite that progress with the fresh record.
    m_path.clear();
    if (!levelsContainer) {
        DebugsController::MissingReference("levelsContainer");
        return;
    }
    m_path = SavesDirectories::GetPathByType(SaveType::Levels, levelsContainer->Name());
    if (m_path.empty()) return;

    std::optional<engine::OrderedJson> saved;
    if (engine::PersistentData::Exists(m_path))
        saved = engine::SaveFile::ReadObject(m_path); // bad files are moved aside
    if (saved) {
        // Starts from zeros rather than the first-run values, so the shown number of 1 can't
        // linger when the file lacks that key.
        _currentLevelData = CurrentLevelData{};
        engine::ReadJson(*saved, _currentLevelData, m_path);
        DebugsController::Send("Loaded CurrentLevelData at path: " + m_path);
    } else {
        DebugsController::Send("Save for CurrentLevelData doesnt exist. Generating a new one...");
    }
    KeepLevelIndexInRange();
}

void LevelsSystem::KeepLevelIndexInRange() {
    const int count = LevelCount();
    // With no levels there is nothing to play and nothing to correct; the saved index is kept as it is.
    if (count == 0) return;
    const int index = _currentLevelData._levelIndex;
    if (index >= 0 && index < count) return;
    const int restart = levelsContainer->restartOnLevel;
    // With 10 levels and restartOnLevel 3, a saved index of 12 becomes 3. If restartOnLevel is
    // itself out of range, play continues on 0.
    const int fallback = (restart >= 0 && restart < count) ? restart : 0;
    engine::Log::Warning("Saved level index " + std::to_string(index) + " lies outside the " +
                         std::to_string(count) + " levels of " + levelsContainer->Name() +
                         "; continuing on level index " + std::to_string(fallback) + ".");
    _currentLevelData._levelIndex = fallback;
}

bool LevelsSystem::SaveCurrentLevelData() {
    if (m_path.empty()) {
        engine::Log::Error("CurrentLevelData was not saved: it has no valid save path.");
        return false;
    }
    // The coins a level earned go to disk before the level counts as won there: a kill between the two
    // writes must cost the player nothing. While an amount cannot be written, the progress waits with it.
    Economy::CurrencyManager* store = Economy::CurrencyManager::Instance.Get();
    if (store && store->HasUnsavedAmounts() && !store->SaveData()) {
        engine::Log::Error("CurrentLevelData was not saved: the currencies it goes with could not be saved.");
        return false;
    }
    if (!engine::SaveFile::SaveRecord(m_path, _currentLevelData)) return false; // the failure is logged
    DebugsController::Send("Saved CurrentLevelData at path: " + m_path);
    return true;
}

void LevelsSystem::IncreaseGameLevelIndex() {
    CurrentLevelData& data = _currentLevelData;
    // Has to happen before the index moves, since it records the level just won. After a wrap the
    // index is lower, so the highest one is kept.
    if (data._highestLevelIndex < data._levelIndex) data._highestLevelIndex = data._levelIndex;
    int next = data._levelIndex + 1;
    // With 10 levels and restartOnLevel 3, winning index 9 leads to index 3, while the shown
    // number goes on from 10 to 11.
    if (next >= LevelCount()) next = levelsContainer ? levelsContainer->restartOnLevel : 0;
    data._levelIndex = next;
    data._shownLevelIndex += 1;
}

std::shared_ptr<const GameLevelData> LevelsSystem::CurrentLevel() const {
    const int index = LevelIndex();
    if (index < 0 || index >= LevelCount()) {
        DebugsController::Send(RichTextExtensions::SetColor("Failed", Color::Red()) +
                                   " to find the level with index " + std::to_string(index) + ": there are " +
                                   std::to_string(LevelCount()) + " levels.",
                               DebugType::Error);
        return nullptr;
    }
    return levelsContainer->Level(index);
}

void LevelsSystem::Reload() {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    if (!active || active->buildIndex < 0) {
        engine::Log::Error("Reload found no registered active scene to load again.");
        return;
    }
    engine::SceneManager::LoadSingle(active->buildIndex);
}

void LevelsSystem::StartEvent() {
    const std::string shown = std::to_string(ShownLevelIndex());
    Quillet::OnGameStarted(shown);
    engine::Log::Info(RichTextExtensions::SetColor("Start Level: " + shown, Color::Yellow()));
}

void LevelsSystem::CompleteEvent() {
    const std::string shown = std::to_string(ShownLevelIndex());
    Quillet::OnGameFinished(true, 0.0f, shown);
    IncreaseGameLevelIndex();
    // Said once the win is on disk, so a line in the log is a win that no crash can take back.
    SaveCurrentLevelData();
    engine::Log::Info(RichTextExtensions::SetColor("Complete Level: " + shown, Color::Green()));
}

void LevelsSystem::FailEvent() {
    const std::string shown = std::to_string(ShownLevelIndex());
    Quillet::OnGameFinished(false, 0.0f, shown);
    // Nothing advances; every level end still leaves the disk as the game is.
    SaveCurrentLevelData();
    engine::Log::Info(RichTextExtensions::SetColor("Fail Level: " + shown, Color::Red()));
}

void LevelsSystem::CustomEvents(const std::string& id) {
    engine::Log::Info(RichTextExtensions::SetColor("CUSTOM EVENT: " + id, Color::Green()));
    Quillet::TrackCustomEvent(id);
}

} // namespace Zanto
