/*
 * Checks when routines started on a component run, stop and resume. Host's routines append words
 * to its log, and most tests step a Harness frame by frame and compare that log with the expected
 * order. StageStarter covers what a log of words cannot: it begins a routine from a chosen stage
 * of the frame and records frame numbers. Each test makes its own Harness before it creates any
 * object.
 */
#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Host : Behaviour {
    std::vector<std::string> log;
    Routine Ticks(int n) {
        for (int i = 0; i < n; ++i) {
            // Logging comes before the wait, so n ticks need n steps to reach "done": Ticks(2)
            // logs tick0 at the start, tick1 on the first step and done on the second.
            log.push_back("tick" + std::to_string(i));
            co_await WaitForNextFrame{};
        }
        log.push_back("done");
    }
    Routine Seconds(float s) {
        co_await WaitForSeconds{s};
        log.push_back("waited");
    }
    Routine Parent() {
        log.push_back("parent-start");
        co_await StartRoutine(Ticks(2));
        log.push_back("parent-end");
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame{};
        log.push_back("eof");
    }
};

} // namespace

TEST(Routines, StartRunsToFirstWaitThenOncePerFrame) {
    engine::testing::Harness h;
    auto& host = GameObject::Create("h").AddComponent<Host>();
    host.StartRoutine(host.Ticks(2));
    EXPECT_EQ(host.log, (std::vector<std::string>{"tick0"}));
    h.Step();
    h.Step();
    EXPECT_EQ(host.log, (std::vector<std::string>{"tick0", "tick1", "done"}));
}

TEST(Routines, AwaitingAnotherRoutineWaitsForItsEnd) {
    engine::testing::Harness h;
    auto& host = GameObject::Create("h").AddComponent<Host>();
    host.StartRoutine(host.Parent());
    h.Step(3);
    EXPECT_EQ(host.log, (std::vector<std::string>{"parent-start", "tick0", "tick1", "done", "parent-end"}));
}

TEST(Routines, StopAndDeactivationStopThem) {
    engine::testing::Harness h;
    auto& host = GameObject::Create("h").AddComponent<Host>();
    RoutineHandle r = host.StartRoutine(host.Ticks(10));
    host.StopRoutine(r);
    EXPECT_FALSE(r.IsRunning());
    host.StartRoutine(host.Ticks(10));
    // Switching the object off ends the second routine, and switching it on again does not revive
    // it: five steps later the log holds just the tick0 of each start.
    host.GetGameObject().SetActive(false);
    host.GetGameObject().SetActive(true);
    h.Step(5);
    EXPECT_EQ(host.log, (std::vector<std::string>{"tick0", "tick0"}));
}

TEST(Routines, DestroyedHostStopsRoutinesWithoutTouchingFreedMemory) {
    engine::testing::Harness h;
    auto& go = GameObject::Create("h");
    auto& host = go.AddComponent<Host>();
    host.StartRoutine(host.Ticks(100));
    host.StartRoutine(host.Seconds(1.0f));
    Destroy(go);
    h.Step(120);
    // Getting through the steps is the whole check. The log is not read because host belongs to
    // the destroyed object; 120 steps outlast the 100 ticks a live routine would have made.
    SUCCEED();
}

TEST(Routines, WaitForSecondsUsesScaledTimeAndEndOfFrameRunsLast) {
    engine::testing::Harness h;
    auto& host = GameObject::Create("h").AddComponent<Host>();
    host.StartRoutine(host.Seconds(0.05f));
    h.Step(2);
    EXPECT_TRUE(host.log.empty());
    h.Step();
    EXPECT_EQ(host.log, (std::vector<std::string>{"waited"}));
    host.StartRoutine(host.EndOfFrame());
    h.Step();
    EXPECT_EQ(host.log.back(), "eof");
}

namespace {

// Starts a two-tick routine once, from the stage it is told, and notes the frames of the two ticks.
struct StageStarter : Behaviour {
    enum class From { Start, FixedStep, Task, Update, LateUpdate } from = From::Start;
    std::vector<long> tickFrames;
    // Update and LateUpdate come round again on later frames, so without this flag each would
    // begin another routine and tickFrames would grow past two.
    bool started = false;

    Routine Ticks() {
        for (int i = 0; i < 2; ++i) {
            tickFrames.push_back(Time::FrameCount());
            co_await WaitForNextFrame{};
        }
    }
    void Begin(From stage) {
        if (from != stage || started) return;
        started = true;
        StartRoutine(Ticks());
    }
    void Start() override { Begin(From::Start); }
    void FixedUpdate() override { Begin(From::FixedStep); }
    void Update() override { Begin(From::Update); }
    void LateUpdate() override { Begin(From::LateUpdate); }
};

Task<> StartAfterAFrame(StageStarter& starter) {
    co_await NextFrame();
    starter.Begin(StageStarter::From::Task);
}

} // namespace

TEST(Routines, ANextFrameWaitResumesInTheNextFrameWhereverTheRoutineStarted) {
    using From = StageStarter::From;
    for (From from : {From::Start, From::FixedStep, From::Task, From::Update, From::LateUpdate}) {
        SCOPED_TRACE(static_cast<int>(from));
        engine::testing::Harness h;
        auto& starter = GameObject::Create("s").AddComponent<StageStarter>();
        starter.from = from;
        if (from == From::Task) StartAfterAFrame(starter).Forget();
        // Four steps leave room for the task case, which spends a frame waiting before it begins
        // the routine.
        h.Step(4, 0.02);
        ASSERT_EQ(starter.tickFrames.size(), 2u);
        // A wait resumed within the same frame would give equal numbers, and a skipped frame a gap
        // of two.
        EXPECT_EQ(starter.tickFrames[1], starter.tickFrames[0] + 1);
    }
}
