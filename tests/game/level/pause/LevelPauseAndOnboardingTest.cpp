/*
 * Builds a level-like scene with the two functions that add the pause button and the onboarding
 * manager, then goes through a pause by pressing its buttons. The path runs from the pause button
 * to the pause window, on to the settings window and back, and out through the resume control.
 * State and time scale are read once after pausing and once after resuming. The providers and the
 * window creator come first, then the scene is loaded, then Play is set.
 */
#include "game/scenes/LevelPauseAndOnboarding.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/framework/gamestate/GameStateProvider.h"
#include "game/framework/onboardings/OnboardingManager.h"
#include "game/framework/windows/UiRoot.h"
#include "game/framework/windows/WindowCreator.h"
#include "game/framework/windows/WindowSettings.h"
#include "game/level/pause/PauseButton.h"
#include "game/level/pause/PauseController.h"
#include "game/level/pause/VantorPauseScreenWindow.h"
#include "game/level/ui/SettingsButton.h"
#include "game/level/windows/SettingsWindow.h"

#include <gtest/gtest.h>

namespace Zanto::Vantor {
namespace {

// The wiring the level scene calls, on a stand-in screen: the pause button pauses, the pause window's
// controls resume and open the in-game settings, whose back control closes them.
TEST(LevelPauseWiring, ThePauseButtonAndTheWindowsControlsWork) {
    engine::testing::Harness h;
    engine::Scenes::Register("TestPauseWiringScene", [] {
        auto& screen = engine::GameObject::Create("Screen");
        screen.AddComponent<UiRoot>().RootType = UiRootType::Local;
        AddPauseButton(screen.GetTransform());
        AddOnboardingManager();
    });
    // The window list hangs from the current game mode's global settings and names both windows
    // opened below.
    auto windows = std::make_shared<WindowSettings>();
    windows->windows = {"VantorPauseScreenWindow", "SettingsWindow"};
    auto settings = std::make_shared<SettingsContainer>();
    settings->AllSettings = {windows};
    auto mode = std::make_shared<GameModes::GameMode>();
    mode->globalSettings = settings;
    engine::GameObject::Create("GameModeProvider")
        .AddComponent<GameModes::GameModeProvider>()
        .CurrentGameMode = mode;
    engine::GameObject::Create("WindowCreator").AddComponent<WindowCreator>();
    engine::GameObject::Create("GameStateProvider").AddComponent<GameStateProvider>();
    h.LoadScene("TestPauseWiringScene");
    // Play is set before the pause, so a resume that brings back the earlier state must end in
    // Play.
    GameStateProvider::Instance->ChangeGameState(GameState::Play);
    EXPECT_NE(OnboardingManager::Instance, nullptr);

    engine::FindObjectOfType<Pause::PauseButton>()->GetGameObject().GetComponent<engine::Button>()->Press();
    auto* pause = WindowCreator::Instance->GetWindow<Pause::VantorPauseScreenWindow>();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(GameStateProvider::Instance->CurrentState, GameState::Pause);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);

    // The buttons are collected once, so the later lookup of Resume relies on the pause window
    // staying alive while the settings are open.
    auto buttons = pause->GetGameObject().GetComponentsInChildren<engine::Button>();
    auto named = [&](const std::string& name) {
        for (auto* b : buttons)
            if (b->GetGameObject().Name() == name) return b;
        // The cast gives both returns the same pointer type; a bare nullptr would break the
        // deduction of the lambda's return type.
        return static_cast<engine::Button*>(nullptr);
    };
    ASSERT_NE(named("Settings"), nullptr);
    named("Settings")->Press();
    auto* settingsWindow = WindowCreator::Instance->GetWindow<SettingsWindow>();
    ASSERT_NE(settingsWindow, nullptr);
    EXPECT_TRUE(settingsWindow->inGame->ActiveSelf());
    for (auto* b : settingsWindow->inGame->GetComponentsInChildren<engine::Button>())
        if (b->GetGameObject().Name() == "Back") b->Press();
    // No frame is stepped after the press, so the creator must stop counting the window at once.
    EXPECT_FALSE(WindowCreator::Instance->CheckIfAlreadyExists<SettingsWindow>());

    ASSERT_NE(named("Resume"), nullptr);
    named("Resume")->Press();
    EXPECT_EQ(GameStateProvider::Instance->CurrentState, GameState::Play);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

} // namespace
} // namespace Zanto::Vantor
