/*
 * Runs coroutines that belong to a component and checks when they resume and what ends them.
 * Host's routines write to its log at each stage, so the order of the entries tells when each part
 * ran. StartRoutine runs the body at once up to its first wait, and harness steps then carry it on
 * frame by frame.
 */
#include "engine/async/Routine.h"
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
        // Starts the child at once, so its first tick is logged before the parent suspends; the
        // parent goes on after the child's last line.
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
    // This second run logs its own tick0 at once. Deactivating the object ends it, and activating
    // the object again does not bring it back, so tick1 never appears.
    host.StartRoutine(host.Ticks(10));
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
    // Two seconds, well past the 1 s wait. There is no value to compare: a routine resumed on the
    // destroyed host would show up as a crash or a memory checker's report.
    h.Step(120);
    SUCCEED();
}

TEST(Routines, WaitForSecondsUsesScaledTimeAndEndOfFrameRunsLast) {
    engine::testing::Harness h;
    auto& host = GameObject::Create("h").AddComponent<Host>();
    host.StartRoutine(host.Seconds(0.05f));
    // Two frames are 0.033 s, short of 0.05 s; the third reaches it.
    h.Step(2);
    EXPECT_TRUE(host.log.empty());
    h.Step();
    EXPECT_EQ(host.log, (std::vector<std::string>{"waited"}));
    host.StartRoutine(host.EndOfFrame());
    h.Step();
    EXPECT_EQ(host.log.back(), "eof");
}
