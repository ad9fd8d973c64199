#include "game/level/manager/VantorLevelManager.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/events/CoreEvents.h"
#include "game/framework/gamelevels/LevelsSystem.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/framework/gamestate/GameStateProvider.h"
#include "game/framework/windows/WindowCreator.h"
#include "game/level/windows/VantorLoseScreenWindow.h"
#include "game/level/windows/VantorWinScreenWindow.h"

#include <exception>

#include <fmt/format.h>
#include <stdexcept>

namespace Zanto::Vantor {
namespace {

LevelsSystem* Levels() {
    GameModes::GameModeProvider* provider = GameModes::GameModeProvider::Instance.Get();
    // None when there is no provider or no current progression; callers then skip their
    // progression step.
    return provider ? provider->CurrentLevelsSystem.get() : nullptr;
}

void ChangeState(GameState state) {
    if (GameStateProvider* states = GameStateProvider::Instance.Get()) states->ChangeGameState(state);
}

// Opens the result window and grants its reward. A window that cannot open is reported, but the level's
// end still runs to its last step.
template <class W> void OpenResultWindow() {
    WindowCreator* windows = WindowCreator::Instance.Get();
    if (!windows) return;
    try {
        windows->CreateWindow<W>().SetUp();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[VantorLevelManager] The result window could not open: ") +
                           error.what());
    }
}

} // namespace

void VantorLevelManager::Awake() {
    LevelManager::Awake();
    Init();
}

void VantorLevelManager::Update() {
    GameStateProvider* states = GameStateProvider::Instance.Get();
    // Only frames in the Play state count, so time spent in other states is left out of the
    // reported play time.
    if (states && states->CurrentState == GameState::Play) timePassed += engine::Time::DeltaTime();
}

bool VantorLevelManager::CheckLevelCompletion() {
    // Throws on every call, so nothing may poll it for the result.
    throw std::logic_error("VantorLevelManager::CheckLevelCompletion is not implemented: the board decides.");
}

void VantorLevelManager::Setup() {
    if (LevelsSystem* levels = Levels()) levels->StartEvent();
    // The state changes before the event, so listeners of OnLevelStarted already find the game in
    // Play.
    ChangeState(GameState::Play);
    CoreEvents::OnLevelStarted.Invoke();
    DebugsController::Send("Finished LevelManager setup.");
}

void VantorLevelManager::TimeEvent() {
    LevelsSystem* levels = Levels();
    if (!levels) return;
    // Fractions are dropped: 125.8 seconds become 125, reported as Minutes_2:Seconds_5, without
    // zero padding.
    const int seconds = static_cast<int>(timePassed);
    const std::string id = fmt::format("TimePlayed:Level_{0}:Minutes_{1}:Seconds_{2}",
                                       levels->ShownLevelIndex(), seconds / 60, seconds % 60);
    DebugsController::Send("CUSTOM EVENT: " + id);
    levels->CustomEvents(id);
}

void VantorLevelManager::LevelCompleted() {
    if (m_ended) return;
    m_ended = true;
    TimeEvent();
    // The win window grants the level's rewards, and they are saved as they are granted; only then does the
    // level count as won (and that is saved), so a crash in between never keeps a win without its coins.
    OpenResultWindow<VantorWinScreenWindow>();
    if (LevelsSystem* levels = Levels()) levels->CompleteEvent();
    ChangeState(GameState::Win);
    CoreEvents::OnLevelCompleted.Invoke();
    DebugsController::Send("Level was completed!");
}

// Unlike a win, a loss sends no play time.
void VantorLevelManager::LevelFailed() {
    if (m_ended) return;
    m_ended = true;
    if (LevelsSystem* levels = Levels()) levels->FailEvent();
    ChangeState(GameState::Lose);
    OpenResultWindow<VantorLoseScreenWindow>();
    CoreEvents::OnLevelFail.Invoke();
    DebugsController::Send("Level failed!");
}

} // namespace Zanto::Vantor
