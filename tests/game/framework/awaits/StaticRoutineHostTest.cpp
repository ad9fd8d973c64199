/*
 * Checks the scene-bound host that runs routines for static callers, the waits built on it, and
 * the sequence that calls methods one after another with delays. Time moves only when a test steps
 * the harness, so each expectation can be tied to a frame count. Build finds or makes the host,
 * Start and Delay run routines on it, and a scene load, a quit or Stop ends them. Waits count
 * scaled time, which is why several tests change the time scale or the frame length.
 */
#include "game/framework/awaits/StaticRoutineHost.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"
#include "game/framework/awaits/MethodSequence.h"
#include "game/framework/awaits/TimeManager.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using Zanto::MethodSequence;
using Zanto::StaticRoutineHost;
using Zanto::TimeManager;

namespace {

class RoutineHost : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene is empty, so a host found after loading it was not placed there by the scene.
        engine::Scenes::Register("RoutineHostScene", [] {});
    }
    engine::testing::Harness h;
};

} // namespace

TEST_F(RoutineHost, BuildReturnsOneHostPerSceneAndAFreshOneAfterASceneLoad) {
    h.LoadScene("RoutineHostScene");
    StaticRoutineHost* first = StaticRoutineHost::Build();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(StaticRoutineHost::Build(), first);
    EXPECT_EQ(first->GetGameObject().Name(), "StaticRoutineHost");
    bool called = false;
    StaticRoutineHost::Delay(1.0f, [&] { called = true; });

    h.LoadScene("RoutineHostScene");
    // Reads the field directly, because calling Build here would create the very host whose
    // absence is being checked.
    EXPECT_EQ(StaticRoutineHost::m_instance, nullptr);
    // Two seconds go well past the one-second delay, so a surviving routine would have set the
    // flag.
    h.StepSeconds(2.0);
    EXPECT_FALSE(called); // the scene load ended the host and its routine
    StaticRoutineHost* second = StaticRoutineHost::Build();
    ASSERT_NE(second, nullptr);
    // Comparing second with first would prove nothing, since a new object may be given the address
    // of a destroyed one.
    EXPECT_NE(StaticRoutineHost::m_instance, nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<StaticRoutineHost>().size(), 1u);
}

TEST_F(RoutineHost, BuildAdoptsAHostAlreadyInTheScene) {
    auto& host = engine::GameObject::Create("Placed").AddComponent<StaticRoutineHost>();
    EXPECT_EQ(StaticRoutineHost::Build(), &host);
}

TEST_F(RoutineHost, WaitCountsScaledFrameTime) {
    EXPECT_FALSE(TimeManager::Wait(0.0f).IsRunning()); // ends in the frame it starts
    engine::RoutineHandle wait = TimeManager::Wait(0.05f);
    h.Step(2);
    EXPECT_TRUE(wait.IsRunning());
    h.Step(1);
    EXPECT_FALSE(wait.IsRunning());

    // At scale 0 each frame adds nothing to the count, so even ten frames leave the wait where it
    // began.
    engine::Time::SetTimeScale(0.0f);
    wait = TimeManager::Wait(0.05f);
    h.Step(10);
    EXPECT_TRUE(wait.IsRunning());
    engine::Time::SetTimeScale(2.0f);
    // At double speed two frames count as four, more than the three that were enough above.
    h.Step(2);
    EXPECT_FALSE(wait.IsRunning());
}

namespace {
// Starts one wait from its first Update.
struct WaitInUpdate : engine::Behaviour {
    float seconds = 0.05f;
    engine::RoutineHandle wait;
    void Update() override {
        // The handle is empty until the first Update. The check keeps later Updates from replacing
        // the wait under test.
        if (!wait.Valid()) wait = TimeManager::Wait(seconds);
    }
};
} // namespace

// The first count comes in the frame after the start, wherever the wait started: 0.05 s of 1/60 s frames
// is three frames also when the wait starts in an Update.
TEST_F(RoutineHost, AWaitStartedInUpdateCountsFromTheNextFrame) {
    auto& user = engine::GameObject::Create("User").AddComponent<WaitInUpdate>();
    // This frame only starts the wait. The next two bring it to 2/60 s, about 0.033, and the one
    // after them to 3/60 s, which is the 0.05 asked for.
    h.Step(1, 1.0 / 60.0);
    ASSERT_TRUE(user.wait.IsRunning());
    h.Step(2, 1.0 / 60.0);
    EXPECT_TRUE(user.wait.IsRunning());
    h.Step(1, 1.0 / 60.0);
    EXPECT_FALSE(user.wait.IsRunning());
}

TEST_F(RoutineHost, WaitFixedCountsFixedSteps) {
    engine::RoutineHandle wait = TimeManager::WaitFixed(0.05f); // three fixed steps of 0.02
    // Frames as long as a fixed step give one step each: two make 0.04 s, still short of 0.05, and
    // the third makes 0.06.
    h.Step(2, 0.02);
    EXPECT_TRUE(wait.IsRunning());
    h.Step(1, 0.02);
    EXPECT_FALSE(wait.IsRunning());
}

TEST_F(RoutineHost, ARoutineAwaitingAWaitResumesWhenItIsOver) {
    int stage = 0;
    // The int comes in as a parameter and not as a capture: parameters live in the coroutine
    // frame, captures in the lambda object. The variable behind the reference must outlive the
    // routine.
    auto routine = [](int& s) -> engine::Routine {
        s = 1;
        co_await TimeManager::Wait(0.1f);
        s = 2;
    };
    StaticRoutineHost::Start(routine(stage));
    // Start runs the body up to its first co_await before it returns, so no step is needed to see
    // stage 1.
    EXPECT_EQ(stage, 1);
    h.StepSeconds(0.2);
    EXPECT_EQ(stage, 2);
}

TEST_F(RoutineHost, StopEndsARoutineOnTheHost) {
    bool called = false;
    engine::RoutineHandle delay = StaticRoutineHost::Delay(0.1f, [&] { called = true; });
    StaticRoutineHost::Stop(delay);
    h.StepSeconds(0.5);
    EXPECT_FALSE(called);
    EXPECT_FALSE(delay.IsRunning());
}

TEST_F(RoutineHost, StartByNameRunsARegisteredRoutineAndRefusesUnknownNamesAndWrongArguments) {
    float waited = -1.0f;
    // This outer lambda is no coroutine. It unpacks the argument at once, so a wrong type throws
    // while the routine is being started, and the std::any needn't live on through the wait.
    StaticRoutineHost::AddRoutineMethod("RecordWait", [&waited](const std::any& value) -> engine::Routine {
        const float seconds = value.has_value() ? std::any_cast<float>(value) : 0.0f;
        // The inner lambda is a temporary that is gone once the call returns. That is harmless
        // because it captures nothing and its parameters are kept in the coroutine frame.
        return [](float s, float& out) -> engine::Routine {
            co_await engine::WaitForSeconds{s};
            out = s;
        }(seconds, waited);
    });
    engine::RoutineHandle named = StaticRoutineHost::Start("RecordWait", 0.25f);
    EXPECT_TRUE(named.IsRunning());
    h.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(waited, 0.25f);
    // Without an argument the std::any is empty and the wait falls back to 0, so the recorded
    // value changes from 0.25 to 0.
    StaticRoutineHost::Start("RecordWait");
    h.Step(2);
    EXPECT_FLOAT_EQ(waited, 0.0f);

    // std::any_cast<float> throws on a string. The caller sees an invalid handle and a logged
    // error instead of the exception.
    EXPECT_FALSE(StaticRoutineHost::Start("RecordWait", std::string("soon")).Valid());
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "its argument has the wrong type"));
    EXPECT_FALSE(StaticRoutineHost::Start("NoSuchRoutine").Valid());
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "'NoSuchRoutine' couldn't be started"));
    // The registered routine refers to the local variable above, so it must be removed before this
    // test returns.
    StaticRoutineHost::RemoveRoutineMethod("RecordWait");
}

TEST_F(RoutineHost, QuittingStopsTheHostsRoutines) {
    bool called = false;
    StaticRoutineHost::Delay(0.1f, [&] { called = true; });
    h.GetWorld().RaiseQuit();
    h.StepSeconds(0.5);
    EXPECT_FALSE(called);
}

TEST_F(RoutineHost, MethodSequenceRunsEachEntryItsDelayAfterThePreviousOneAndOnlyOnce) {
    std::vector<std::string> calls;
    // Records the frame along with the name, so one comparison checks both order and timing. The
    // name is captured by copy because the inner lambda outlives this call.
    auto stamp = [&](const char* name) {
        return [&calls, name] {
            calls.push_back(name + std::string("@") + std::to_string(engine::Time::FrameCount()));
        };
    };
    MethodSequence sequence;
    sequence.AddMethodAndDelay(1.0f, stamp("A"))
        .AddMethodAndDelay(0.0f, stamp("B"))
        .AddMethodAndDelay(2.0f, stamp("C"));
    // Frames of 0.1 s: A at 1 s (frame 10), B one frame after A, C 2 s after B.
    sequence.DelayedLoop();
    sequence.DelayedLoop(); // started while it runs: nothing
    h.Step(10, 0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A@10"}));
    // A delay of 0 still costs a frame: B comes in frame 11, not together with A in frame 10.
    h.Step(1, 0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A@10", "B@11"}));
    sequence.DelayedLoop(); // still running, waiting for C
    // Two seconds of 0.1 s frames are 20 frames, counted from B: 11 + 20 = 31. The extra
    // DelayedLoop call just before has neither restarted nor shortened the wait.
    h.Step(20, 0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A@10", "B@11", "C@31"}));
    EXPECT_FALSE(sequence.IsRunning());
    sequence.DelayedLoop(); // ran to its end: nothing
    h.Step(30, 0.1);
    EXPECT_EQ(calls.size(), 3u);
    // The index ends one past the last entry.
    EXPECT_EQ(sequence.currentIndex, 3);
}

TEST_F(RoutineHost, AMethodSequenceDestroyedWhileItWaitsCallsNothingMore) {
    int calls = 0;
    auto sequence = std::make_unique<MethodSequence>();
    sequence->AddMethodAndDelay(0.1f, [&] { ++calls; });
    sequence->DelayedLoop();
    // Destroyed while its 0.1 s delay is still pending, so the callback must not run when that
    // time has passed.
    sequence.reset();
    h.StepSeconds(0.5);
    EXPECT_EQ(calls, 0);
}
