/*
 * Plays the level to its three endings, win, loss and running out of energy, and checks the window
 * each one opens and what it does to coins, board and scene. A win or loss goes through the level
 * manager, which changes the game state, opens the window and grants the reward. Running out of
 * energy is found by the board's own check and opens the revive window while the game state stays
 * at play. From there a paid revive returns to the same board, and giving up leads on to the loss.
 */
#include "game/level/windows/VantorReviveScreenWindow.h"

#include "engine/analytics/Analytics.h"
#include "engine/analytics/RecordingAnalytics.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "game/framework/gamelevels/LevelManager.h"
#include "game/framework/gamestate/GameStateProvider.h"
#include "game/framework/scenemanagement/ChangeSceneButton.h"
#include "game/level/windows/VantorLoseScreenWindow.h"
#include "game/level/windows/VantorWinScreenWindow.h"
#include "tests/game/level/LevelSceneKit.h"

#include "engine/scene/Scene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Zanto::ButtonState;
using Zanto::GameState;
using Zanto::WindowCreator;
using Zanto::Economy::Currency;
using Zanto::Vantor::VantorLoseScreenWindow;
using Zanto::Vantor::VantorReviveScreenWindow;
using Zanto::Vantor::VantorWinScreenWindow;
using State = Zanto::Vantor::Gameboard::BoardState;

namespace {

class ResultWindows : public ::testing::Test {
protected:
    // Analytics and the debug build are set before the game starts, so its start already runs with
    // both. The board is looked up only afterwards, as the level scene creates it.
    void SetUp() override {
        engine::Application::SetDebugBuild(true);
        analytics = &engine::Analytics::Install<engine::RecordingAnalytics>();
        levelkit::StartGame(h);
        board = levelkit::Gameboard::Instance.Get();
    }
    // Detaches the static backend so that no later test reports to this recorder.
    void TearDown() override { engine::Analytics::SetBackend(nullptr); }

    static WindowCreator& Windows() { return *WindowCreator::Instance; }
    static GameState CurrentState() { return Zanto::GameStateProvider::Instance->CurrentState; }
    // The board out of energy at the end of a move, as the move resolution leaves it.
    void RunOutOfEnergy() {
        board->ConsumeEnergy(board->EnergyAvailable());
        board->CheckLevelWinCondition();
    }
    // Looks the window up on each call instead of keeping a pointer, as a used window goes away
    // and a new one may follow. It returns null when none is open.
    VantorReviveScreenWindow* Revive() { return Windows().GetWindow<VantorReviveScreenWindow>(); }
    // Works by difference: with 130 coins and a target of 100 it adds -30.
    void SetCoins(int coins) { levelkit::Store().AddCurrency(Currency::Coins, coins - levelkit::Coins()); }

    // Comes before the harness so that the fixture assets outlast it.
    levelkit::FixtureAssetsInForce assets;
    engine::testing::Harness h;
    engine::RecordingAnalytics* analytics = nullptr;
    levelkit::Gameboard* board = nullptr;
};

// Ends the level as the board or the revive window would and checks the window and its reward.
void EndLevelAndCheckTheReward(bool win) {
    // Two different rewards, so granting the wrong one cannot pass. They are set before the level
    // ends, when the reward is read.
    levelkit::Tune([&](auto& s) {
        s.levelWinCoinsReward = 70;
        s.levelLoseCoinsReward = 12;
    });
    // Taken right before the ending, so that the difference below is the reward alone.
    const int before = levelkit::Coins();
    auto* manager = Zanto::LevelManager::Instance.Get();
    if (win)
        manager->LevelCompleted();
    else
        manager->LevelFailed();
    const int reward = win ? 70 : 12;
    EXPECT_EQ(Zanto::GameStateProvider::Instance->CurrentState, win ? GameState::Win : GameState::Lose);
    EXPECT_EQ(levelkit::Coins(), before + reward);
    auto& windows = *WindowCreator::Instance;
    // Both windows are read through their label, as the shown amount must match the granted one.
    engine::Label* shown = win ? windows.GetWindow<VantorWinScreenWindow>()->coinLootText.Get()
                               : windows.GetWindow<VantorLoseScreenWindow>()->coinLootText.Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Text(), std::to_string(reward));
}

TEST_F(ResultWindows, AWinOpensTheWinWindowAndGrantsTheConfiguredReward) {
    EndLevelAndCheckTheReward(true);
}

TEST_F(ResultWindows, ALossOpensTheLoseWindowAndGrantsTheConfiguredReward) {
    EndLevelAndCheckTheReward(false);
}

TEST_F(ResultWindows, AWinLeadsHomeAndALossPlaysTheLevelAgain) {
    Zanto::LevelManager::Instance->LevelCompleted();
    auto* window = Windows().GetWindow<VantorWinScreenWindow>();
    ASSERT_NE(window, nullptr);
    // Under the level's own root, not the cheats' one.
    EXPECT_EQ(window->GetTransform().Parent(), levelkit::Screen().GetTransform().Parent());
    auto* button = window->GetGameObject().GetComponentInChildren<Zanto::ChangeSceneButton>();
    ASSERT_NE(button, nullptr);
    // Uses the window's own button rather than loading a scene by name, so the test covers where
    // the button leads.
    button->TryLoadScene();
    // Loading takes several steps, so the harness runs until the scene is active, for 20 s at
    // most.
    ASSERT_TRUE(h.StepUntil([] { return engine::SceneManager::GetActiveScene()->name == "Home"; }, 20.0));
    EXPECT_EQ(levelkit::Levels().ShownLevelIndex(), 2); // the next level waits behind Play

    engine::SceneManager::LoadSingle("Level");
    ASSERT_TRUE(h.StepUntil(levelkit::LevelReady, 20.0));
    Zanto::LevelManager::Instance->LevelFailed();
    auto* lose = Windows().GetWindow<VantorLoseScreenWindow>();
    ASSERT_NE(lose, nullptr);
    auto* retry = lose->GetGameObject().GetComponentInChildren<Zanto::ChangeSceneButton>();
    ASSERT_NE(retry, nullptr);
    // The old level is still ready when the retry is pressed, so readiness alone would end the
    // wait at once. Only a different board instance shows that the level was loaded again.
    const auto oldBoard = levelkit::Gameboard::Instance;
    retry->TryLoadScene();
    ASSERT_TRUE(h.StepUntil(
        [&] { return levelkit::Gameboard::Instance != oldBoard && levelkit::LevelReady(); }, 20.0));
    EXPECT_EQ(levelkit::Levels().ShownLevelIndex(), 2); // the same level again
}

TEST_F(ResultWindows, RunningOutOfEnergyOpensOneReviveWindowThatRefillsForCoins) {
    levelkit::Tune([](auto& s) { s.reviveCost = 40; });
    SetCoins(100);
    RunOutOfEnergy();
    ASSERT_NE(Revive(), nullptr);
    // The board is complete, which stops further checks, but the level is not yet lost: the player
    // can still pay.
    EXPECT_EQ(board->State(), State::COMPLETE);
    EXPECT_EQ(CurrentState(), GameState::Play);
    EXPECT_EQ(Revive()->reviveButton->state, ButtonState::Active);
    for (const auto& label : Revive()->reviveCostLabels)
        EXPECT_EQ(label->Text(), "40");
    board->CheckLevelWinCondition(); // the board is complete: no second window
    int revives = 0;
    for (Zanto::Window* w : Windows().CurrentWindows())
        revives += dynamic_cast<VantorReviveScreenWindow*>(w) != nullptr;
    EXPECT_EQ(revives, 1);

    // Clicks the button of the active state, as a player would; the second revive below calls the
    // method directly.
    Revive()->reviveButton->GetStateButton(ButtonState::Active)->OnClick();
    // 100 - 40 leaves 60, and the second revive leaves 20. Each one fills the energy to the
    // maximum of 6 and sets the board back to idle.
    EXPECT_EQ(levelkit::Coins(), 60);
    EXPECT_EQ(board->State(), State::IDLE);
    EXPECT_EQ(board->EnergyAvailable(), 6);
    EXPECT_EQ(levelkit::Screen().energyBar->LastEnergyValue(), 6);
    EXPECT_EQ(analytics->CustomEvents(), std::vector<std::string>{"Revive:Level_1"});
    // The window closes over the next steps, not within the click.
    h.Step(2);
    EXPECT_EQ(Revive(), nullptr);

    RunOutOfEnergy(); // and again: a new window, a second revive
    ASSERT_NE(Revive(), nullptr);
    Revive()->Revive();
    EXPECT_EQ(levelkit::Coins(), 20);
    EXPECT_EQ(board->EnergyAvailable(), 6);
}

TEST_F(ResultWindows, WithTooFewCoinsOnlyGivingUpRemainsAndItFailsTheLevel) {
    levelkit::Tune([](auto& s) {
        s.reviveCost = 40;
        s.levelLoseCoinsReward = 15;
    });
    SetCoins(30);
    RunOutOfEnergy();
    ASSERT_NE(Revive(), nullptr);
    EXPECT_EQ(Revive()->reviveButton->state, ButtonState::Inactive);
    // 30 coins do not cover 40. The call is made past the inactive button and must change neither
    // the coins nor the board.
    Revive()->Revive();
    EXPECT_EQ(levelkit::Coins(), 30);
    EXPECT_EQ(board->State(), State::COMPLETE);

    // Closing the window is what fails the level, so the loss reward comes now: 30 + 15 = 45.
    Revive()->closeButton->OnClick().Invoke();
    EXPECT_EQ(CurrentState(), GameState::Lose);
    EXPECT_NE(Windows().GetWindow<VantorLoseScreenWindow>(), nullptr);
    EXPECT_EQ(levelkit::Coins(), 45);
    EXPECT_TRUE(h.Logs().Contains("Fail Level: 1"));
}

TEST_F(ResultWindows, ARevivedBoardIsNoLongerHeldByTheBuyHint) {
    // Index 5 is the one level where the hint holds the board.
    levelkit::Levels().SetCurrentLevelIndex(5);
    auto& bar = *levelkit::Screen().energyBar;
    // The board completes first and opens the revive window; only then does the move's end bring
    // the hint. Both are now in force, and the revive must undo the hold too, or the player would
    // return to a board that takes no moves.
    board->ConsumeEnergy(board->EnergyAvailable());
    board->CheckLevelWinCondition();
    board->onMoveCompleteEvent.Invoke(); // energy 0 and coins enough: the hint holds the board
    ASSERT_TRUE(bar.IsBuyHintLocking());
    Revive()->Revive();
    EXPECT_FALSE(bar.IsBuyHintLocking());
    // One cell stands for the board here, as the hold marks cells busy.
    EXPECT_FALSE(board->GetNode(0, 0)->IsBusy());
}

} // namespace
