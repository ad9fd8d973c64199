/*
 * Checks how waits are turned into engine delays, how those delays pass in game time, and how
 * finished or failed waits are tracked. Rounding is checked on the delay values alone; the other
 * tests start tasks and then step the harness, since a wait moves on only as frames run. Failures
 * inside callbacks and tasks are expected in the log, not as exceptions in the test.
 */
#include "game/framework/awaits/AwaitExtensions.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"
#include "game/framework/awaits/AwaitEventsHandler.h"
#include "game/framework/awaits/AwaitEventsHandlerSpawner.h"

#include <gtest/gtest.h>
#include <stdexcept>

using Zanto::AwaitExtensions;

namespace {

double Ms(const engine::Delay& delay) {
    return delay.seconds * 1000.0;
}

// The flag is held by reference across the wait, so the caller's variable must outlive the task.
engine::Task<> WaitSeconds(float seconds, bool& done) {
    co_await AwaitExtensions::Seconds(seconds);
    done = true;
}

} // namespace

TEST(AwaitExtensions, WaitsRoundToTheNearestMillisecondWithHalvesAwayFromZero) {
    struct Case {
        engine::Delay delay;
        double ms;
    };
    // 0.0025 s is 2.5 ms and must give 3, where rounding halves to even would give 2. The negative
    // half goes to -1, away from zero, and NaN becomes a delay of zero.
    const Case cases[] = {
        {AwaitExtensions::Seconds(0.0004f), 0},   {AwaitExtensions::Seconds(0.0005f), 1},
        {AwaitExtensions::Seconds(0.0025f), 3},   {AwaitExtensions::Seconds(1.2344f), 1234},
        {AwaitExtensions::Seconds(-0.0005f), -1}, {AwaitExtensions::Seconds(2), 2000},
        {AwaitExtensions::Minutes(0.5f), 30000},  {AwaitExtensions::Minutes(2), 120000},
        {AwaitExtensions::Milliseconds(0.5f), 1}, {AwaitExtensions::Milliseconds(0.49f), 0},
        {AwaitExtensions::Milliseconds(7), 7},    {AwaitExtensions::Seconds(std::nanf("")), 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_DOUBLE_EQ(Ms(cases[i].delay), cases[i].ms) << i;
}

TEST(AwaitExtensions, DelaysRunInScaledTimeAndFreezeWhileTheScaleIsZero) {
    engine::testing::Harness h;
    bool done = false;
    engine::Time::SetTimeScale(0.0f);
    WaitSeconds(1.0f, done).Forget();
    h.StepSeconds(5.0);
    EXPECT_FALSE(done);
    engine::Time::SetTimeScale(2.0f);
    // At double scale 0.45 s of stepping is 0.9 s of game time, just short of the 1 s wait. The
    // next 0.1 s brings it to 1.1 s. The 5 s stepped at scale zero count for nothing.
    h.StepSeconds(0.45);
    EXPECT_FALSE(done);
    h.StepSeconds(0.1);
    EXPECT_TRUE(done);
}

TEST(AwaitExtensions, DelayCallbackCallsLaterAndToleratesNoCallbackAndAFailingOne) {
    engine::testing::Harness h;
    int calls = 0;
    AwaitExtensions::DelayCallback(0.5f, [&] { ++calls; });
    AwaitExtensions::DelayCallback(0.5f, nullptr);
    AwaitExtensions::DelayCallback(0.5f, [] { throw std::runtime_error("boom"); });
    EXPECT_EQ(calls, 0);
    h.StepSeconds(0.45);
    EXPECT_EQ(calls, 0);
    h.StepSeconds(0.1);
    EXPECT_EQ(calls, 1);
    h.Step();
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "boom"));
}

TEST(AwaitEventsHandler, ListsEachAwaitableUntilItFinishes) {
    engine::testing::Harness h;
    Zanto::AwaitEventsHandler& handler = Zanto::AwaitEventsHandlerSpawner::CreateEventsHandler();
    EXPECT_EQ(handler.GetGameObject().Name(), "EventsHandler");
    EXPECT_EQ(Zanto::AwaitEventsHandlerSpawner::CreateEventsHandler("Waits").GetGameObject().Name(), "Waits");

    bool shortDone = false, longDone = false;
    handler.AddNewEvent(WaitSeconds(0.1f, shortDone));
    handler.AddNewEvent(WaitSeconds(1.0f, longDone));
    // A completion source lets the test choose the moment of failure, independent of time.
    engine::CompletionSource<> failing;
    handler.AddNewEvent(failing.GetTask());
    EXPECT_EQ(handler.CurrentEvents.size(), 3u);
    h.StepSeconds(0.2);
    EXPECT_EQ(handler.CurrentEvents.size(), 2u);
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("event failed")));
    h.Step();
    EXPECT_EQ(handler.CurrentEvents.size(), 2u); // a failed one stays listed
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "event failed"));
    // 1.2 s have now been stepped in all, so the long wait is over and the failed task is the one
    // entry left.
    h.StepSeconds(1.0);
    EXPECT_TRUE(longDone);
    EXPECT_EQ(handler.CurrentEvents.size(), 1u);
}
