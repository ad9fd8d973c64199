/*
 * Drives a countdown with fixed frame lengths and checks the values it reports, its single end
 * event and the clock text. Game state changes reach the timer through a static event, and its
 * updates come back through static events that the fixture records. The timer counts only while
 * the game state equals its enabled state, and it uses scaled time. A display on a label shows the
 * remaining time as minutes and seconds.
 */
#include "game/framework/timer/TimerController.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/text/Label.h"
#include "engine/time/Time.h"
#include "game/framework/gamestate/GameStateEvents.h"
#include "game/framework/timer/TimerDisplay.h"
#include "game/framework/timer/TimerEvents.h"

#include <gtest/gtest.h>
#include <vector>

using Zanto::GameState;
using Zanto::GameStateEvents;
using Zanto::TimerController;
using Zanto::TimerDisplay;
using Zanto::TimerEvents;

namespace {

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetDebugBuild(true);
        engine::Scenes::Register("TimerScene", [] {});
        h.LoadScene("TimerScene");
        // The ids are kept because the events are static and outlive the fixture.
        ids[0] = TimerEvents::OnTimerUpdate.Subscribe([this](float t) { updates.push_back(t); });
        ids[1] = TimerEvents::OnTimerEnded.Subscribe([this] { ++ended; });
    }
    // Both listeners capture this fixture, so they must be gone before it is destroyed; a later
    // event would otherwise use a dead object.
    void TearDown() override {
        TimerEvents::OnTimerUpdate.Unsubscribe(ids[0]);
        TimerEvents::OnTimerEnded.Unsubscribe(ids[1]);
    }
    TimerController& MakeTimer(float seconds) {
        auto& timer = engine::GameObject::Create("Timer").AddComponent<TimerController>();
        // The enabled state is set before SetupTimer, so the timer is fully configured when it
        // begins to listen.
        timer.statesWithTimerEnabled = GameState::Play;
        timer.SetupTimer(seconds);
        return timer;
    }
    // Sends the event directly, so a test can choose any state without running the game's own
    // logic.
    void State(GameState s) { GameStateEvents::OnGameStateChange.Invoke(s); }

    engine::testing::Harness h;
    std::vector<float> updates;
    int ended = 0;
    int ids[2] = {};
};

} // namespace

TEST_F(TimerTest, CountsOnlyInItsStatesAndOnScaledTime) {
    auto& timer = MakeTimer(10.0f);
    State(GameState::Play); // before it was enabled it waits
    // One frame of 0.25 seconds takes 10 down to 9.75. The longer runs that follow must leave that
    // value untouched.
    h.Step(1, 0.25);
    EXPECT_FLOAT_EQ(timer.currentTimeLeft, 9.75f);
    State(GameState::Pause);
    h.Step(4, 0.25);
    // A combined value that contains Play is still not Play: the timer compares the whole state,
    // so overlapping is not enough.
    State(GameState::Play | GameState::Win);
    h.Step(4, 0.25);
    EXPECT_FLOAT_EQ(timer.currentTimeLeft, 9.75f);
    State(GameState::Play);
    engine::Time::SetTimeScale(0.0f);
    h.Step(4, 0.25);
    EXPECT_FLOAT_EQ(timer.currentTimeLeft, 9.75f);
    // Time scale is static, so it is restored for the last check and for later tests.
    engine::Time::SetTimeScale(1.0f);
    h.Step(1, 0.25);
    EXPECT_FLOAT_EQ(timer.currentTimeLeft, 9.5f);
}

TEST_F(TimerTest, OneSecondInQuarterFramesEndsOnce) {
    MakeTimer(1.0f);
    State(GameState::Play);
    // Four frames use up the second and two more follow, which would expose a repeated update or
    // end event. Quarters are exact in binary, so the values can be compared for equality.
    h.Step(6, 0.25);
    EXPECT_EQ(updates, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f}));
    EXPECT_EQ(ended, 1);
}

TEST_F(TimerTest, AnOvershootingLastTickReportsBelowZeroAndTheDisplayShowsZero) {
    auto& timer = MakeTimer(0.01f);
    auto& go = engine::GameObject::Create("Clock");
    auto& label = go.AddComponent<engine::Label>();
    go.AddComponent<TimerDisplay>();
    State(GameState::Play);
    // 0.01 minus 0.016 leaves about -0.006. Listeners receive that value as it is, while the
    // display shows zero.
    h.Step(1, 0.016);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_NEAR(updates[0], -0.006f, 1e-6f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(label.Text(), "0:00");
    EXPECT_TRUE(timer.hasFinished);
    // No further update may arrive in the next three frames, even though a reset was asked for.
    timer.ResetTimer(true); // a finished timer stays finished
    h.Step(3, 0.25);
    EXPECT_EQ(updates.size(), 1u);
}

TEST_F(TimerTest, TheDisplayFormat) {
    // 125.5 seconds are two minutes and 5.5 seconds; the fraction is dropped and the seconds are
    // padded to two digits.
    EXPECT_EQ(TimerDisplay::Format(125.5f), "2:05");
    EXPECT_EQ(TimerDisplay::Format(5.0f), "0:05");
    EXPECT_EQ(TimerDisplay::Format(-3.0f), "0:00");
}

TEST_F(TimerTest, SetupTwiceListensOnceAndADisplayWithoutTimerWritesNothing) {
    auto& timer = MakeTimer(5.0f);
    // Counted after the first setup, so a second one must leave the number equal and destroying
    // the timer must lower it by one.
    const int listeners = GameStateEvents::OnGameStateChange.ListenerCount();
    timer.SetupTimer(5.0f);
    EXPECT_EQ(GameStateEvents::OnGameStateChange.ListenerCount(), listeners);
    engine::DestroyImmediate(timer.GetGameObject());
    EXPECT_EQ(GameStateEvents::OnGameStateChange.ListenerCount(), listeners - 1);

    auto& go = engine::GameObject::Create("Clock");
    auto& label = go.AddComponent<engine::Label>();
    // Text the display would overwrite if it wrote anything without a timer.
    label.SetText("keep");
    go.AddComponent<TimerDisplay>();
    h.Step();
    EXPECT_EQ(label.Text(), "keep");
    EXPECT_TRUE(h.Logs().Contains("TimerController"));
}
