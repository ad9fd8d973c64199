/*
 * Checks that a pause changes the game state, the time scale and the input lock together and
 * reports itself through the pause event. Pauses are counted, so play comes back only when the
 * last open one ends. SetUp puts the controller and the service root in a loaded scene, enters
 * Play and only then starts recording events. The time scale and the event are static, which is
 * why TearDown gives back what a test may have left changed.
 */
#include "game/level/pause/PauseController.h"

#include "engine/async/Task.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"
#include "game/board/input/PlayerInputSystem.h"
#include "game/framework/events/CoreEvents.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/framework/gamestate/GameStateProvider.h"
#include "game/framework/windows/UiRoot.h"
#include "game/framework/windows/WindowCreator.h"
#include "game/framework/windows/WindowSettings.h"
#include "game/level/manager/GameServiceManager.h"
#include "game/level/pause/PauseButton.h"
#include "game/level/pause/VantorPauseScreenWindow.h"
#include "game/level/windows/SettingsWindow.h"

#include <gtest/gtest.h>
#include <vector>

namespace pause_test {

using Zanto::GameState;
using Zanto::WindowCreator;
using Zanto::Vantor::GameServiceManager;
using Zanto::Vantor::Pause::PauseController;
using Zanto::Vantor::Pause::VantorPauseScreenWindow;

class Pause : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scenes::Register("TestPauseScene", [] {
            auto& canvas = engine::GameObject::Create("Canvas");
            canvas.AddComponent<Zanto::UiRoot>().RootType = Zanto::UiRootType::Local;
            engine::GameObject::Create("PauseController").AddComponent<PauseController>();
            auto& root = engine::GameObject::Create("GameServiceManager");
            auto& input = root.AddComponent<Zanto::Vantor::PlayerInputSystem>();
            // InputLocked reads the input through the manager, so the manager needs this
            // reference.
            root.AddComponent<GameServiceManager>().playerInputSystem =
                engine::Ref<Zanto::Vantor::PlayerInputSystem>(input);
        });
        engine::Scenes::Register("TestAfterPauseScene", [] { engine::GameObject::Create("Nothing"); });
        engine::Application::SetDebugBuild(true);
        auto windows = std::make_shared<Zanto::WindowSettings>();
        windows->windows = {"VantorPauseScreenWindow", "SettingsWindow"};
        auto settings = std::make_shared<Zanto::SettingsContainer>();
        settings->AllSettings = {windows};
        auto mode = std::make_shared<Zanto::GameModes::GameMode>();
        mode->globalSettings = settings;
        engine::GameObject::Create("GameModeProvider")
            .AddComponent<Zanto::GameModes::GameModeProvider>()
            .CurrentGameMode = mode;
        engine::GameObject::Create("WindowCreator").AddComponent<WindowCreator>();
        engine::GameObject::Create("GameStateProvider").AddComponent<Zanto::GameStateProvider>();
        h.LoadScene("TestPauseScene");
        Zanto::GameStateProvider::Instance->ChangeGameState(GameState::Play);
        // The callback captures the fixture, so its id is kept and TearDown removes it before the
        // fixture is destroyed.
        listener =
            Zanto::CoreEvents::OnLevelPause.Subscribe([this](bool paused) { pauseEvents.push_back(paused); });
    }
    void TearDown() override {
        Zanto::CoreEvents::OnLevelPause.Unsubscribe(listener);
        // A failed ASSERT can end a test while the scale is still 0, and the value is global.
        engine::Time::SetTimeScale(1.0f);
    }

    GameState State() const { return Zanto::GameStateProvider::Instance->CurrentState; }
    bool InputLocked() const { return GameServiceManager::Instance->PlayerInputSystem()->InputLocked(); }
    // Pauses through the controller and hands back the resulting window, which must be in the list
    // from SetUp because the pointer is dereferenced directly.
    VantorPauseScreenWindow& Open() {
        PauseController::Instance->ShowPauseScreen();
        return *WindowCreator::Instance->GetWindow<VantorPauseScreenWindow>();
    }

    engine::testing::Harness h;
    std::vector<bool> pauseEvents;
    int listener = 0;
};

TEST_F(Pause, TheButtonPausesAndTheWindowResumes) {
    auto& object = engine::GameObject::Create("PauseButton");
    auto& button = object.AddComponent<engine::Button>();
    object.AddComponent<Zanto::Vantor::Pause::PauseButton>();
    button.Press();

    auto* window = WindowCreator::Instance->GetWindow<VantorPauseScreenWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(State(), GameState::Pause);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(InputLocked()); // a drag on the frozen board starts nothing

    window->Close();
    EXPECT_EQ(State(), GameState::Play);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(InputLocked());
    EXPECT_EQ(pauseEvents, (std::vector<bool>{true, false}));
}

// Two opens give a count of 2, the first close makes it 1, and closing the same window again
// leaves it at 1. The events tell the same story: true and true for the opens, true for the first
// close because a pause is still open, nothing for the repeated close, false for the last.
TEST_F(Pause, PausesAreCountedAndAWindowClosedTwiceEndsOnlyItsOwn) {
    VantorPauseScreenWindow& first = Open();
    Open();
    first.Close();
    first.Close();
    EXPECT_EQ(PauseController::Instance->PausesAmount(), 1);
    EXPECT_EQ(State(), GameState::Pause);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(InputLocked());

    WindowCreator::Instance->GetWindow<VantorPauseScreenWindow>()->Close();
    EXPECT_EQ(State(), GameState::Play);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(InputLocked());
    EXPECT_EQ(pauseEvents, (std::vector<bool>{true, true, true, false}));
}

// A count that went down to -1 here would let the next pause raise it only to 0.
TEST_F(Pause, UnpausingWithNothingOpenKeepsTheCountAtNone) {
    PauseController::Instance->SetIsPaused(false);
    EXPECT_EQ(PauseController::Instance->PausesAmount(), 0);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

// The pause has to remember the state it interrupted instead of going back to Play.
TEST_F(Pause, APauseAfterAWinReturnsToWin) {
    Zanto::GameStateProvider::Instance->ChangeGameState(GameState::Win);
    Open().Close();
    EXPECT_EQ(State(), GameState::Win);
}

TEST_F(Pause, AWaitingStepResumesWhereItStopped) {
    bool done = false;
    // The coroutine reaches done through the closure object, so wait has to live until the task
    // has finished.
    auto wait = [&]() -> engine::Task<> {
        co_await engine::Delay(1.0);
        done = true;
    };
    engine::Task<> task = wait();
    // Half of the delay passes before the pause, the 5 s inside it count for nothing, and 0.4 s
    // more makes 0.9 s, still short of 1.0. The last 0.2 s reaches 1.1 s.
    h.StepSeconds(0.5);
    VantorPauseScreenWindow& window = Open();
    h.StepSeconds(5.0);
    EXPECT_FALSE(done);
    window.Close();
    h.StepSeconds(0.4);
    EXPECT_FALSE(done);
    h.StepSeconds(0.2);
    EXPECT_TRUE(done);
}

// The window is never closed and the next scene has no PauseController, so leaving the scene
// itself has to end the freeze.
TEST_F(Pause, LeavingTheLevelWhilePausedDoesNotFreezeTheNextScene) {
    Open();
    h.LoadScene("TestAfterPauseScene");
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

} // namespace pause_test
