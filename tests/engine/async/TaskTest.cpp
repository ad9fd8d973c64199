/*
 * Checks tasks that wait on game time, on frames, on each other or on a completion source. Calling
 * a task function runs it to its first suspension, and harness steps resume it later. The tests
 * follow the ways a task can end: with a result, with an exception, by cancellation when its owner
 * or scene goes away, or by a world reset. A task that nobody awaits is handed to Forget.
 */
#include "engine/async/Task.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Waiter : Behaviour {
    int* counter = nullptr;
    Task<> WaitThenCount(double seconds) {
        co_await Delay(seconds);
        ++*counter; // touches this: must never run once the object is gone
    }
    Task<int> Value() {
        co_await NextFrame();
        co_return 7;
    }
};

Task<> AwaitOther(Task<> inner, bool* resumed) {
    co_await inner;
    *resumed = true;
}

Task<> Throwing() {
    co_await NextFrame();
    throw std::runtime_error("task failed");
}

} // namespace

TEST(Tasks, DelayRunsInScaledTimeAtTheTaskStage) {
    engine::testing::Harness h;
    int count = 0;
    auto& w = GameObject::Create("w").AddComponent<Waiter>();
    w.counter = &count;
    w.WaitThenCount(1.0).Forget();
    // 59 of the 60 frames that make up 1 s, so the delay is one frame short.
    h.Step(59);
    EXPECT_EQ(count, 0);
    h.Step();
    EXPECT_EQ(count, 1);

    Time::SetTimeScale(0.0f);
    w.WaitThenCount(0.5).Forget();
    h.Step(600);
    EXPECT_EQ(count, 1) << "a pause freezes delays";
    Time::SetTimeScale(2.0f);
    // At double speed 15 frames count as 0.5 s, the whole delay, so none of the paused time was
    // counted.
    h.Step(15);
    EXPECT_EQ(count, 2);
}

TEST(Tasks, StartedTaskRunsSynchronouslyToFirstSuspension) {
    engine::testing::Harness h;
    auto& w = GameObject::Create("w").AddComponent<Waiter>();
    Task<int> t = w.Value();
    EXPECT_FALSE(t.IsCompleted());
    h.Step();
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result(), 7);
}

TEST(Tasks, DestroyedOwnerEndsTaskAndItsAwaiter) {
    engine::testing::Harness h;
    int count = 0;
    auto& go = GameObject::Create("w");
    auto& w = go.AddComponent<Waiter>();
    w.counter = &count;
    Task<> bound = w.WaitThenCount(0.5);
    bool resumed = false;
    // Passing bound by value copies the handle, not the task: both copies refer to the same wait,
    // so its cancellation is visible here and to the awaiter.
    Task<> outer = AwaitOther(bound, &resumed);
    h.Step();
    Destroy(go);
    h.Step(60); // the object's memory is gone; the task must not touch it
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(bound.IsCanceled());
    EXPECT_TRUE(outer.IsCanceled());
    // Cancellation ends the outer task at its co_await; the line after it does not run.
    EXPECT_FALSE(resumed);
}

TEST(Tasks, UnloadingASceneEndsItsWaitingTasks) {
    engine::testing::Harness h;
    // Static so that the scene function can reach it without a capture. It is set to 0 again
    // because a static keeps its value if the test is repeated in one process.
    static int count = 0;
    count = 0;
    Scenes::Register("TaskSceneA", [] {
        auto& w = GameObject::Create("w").AddComponent<Waiter>();
        w.counter = &count;
        w.WaitThenCount(1.0).Forget();
    });
    Scenes::Register("TaskSceneB", [] {});
    h.LoadScene("TaskSceneA");
    // Loading the second scene unloads the first, and its waiting task with it, before the 1 s
    // delay is due.
    h.LoadScene("TaskSceneB");
    h.StepSeconds(2.0);
    EXPECT_EQ(count, 0);
}

TEST(Tasks, CompletionSourceAndWhenAll) {
    engine::testing::Harness h;
    CompletionSource<int> a;
    CompletionSource<> b;
    Task<> all = WhenAll(a.GetTask(), b.GetTask());
    EXPECT_FALSE(all.IsCompleted());
    a.TrySetResult(3);
    EXPECT_FALSE(all.IsCompleted());
    b.TrySetResult();
    EXPECT_TRUE(all.IsCompletedSuccessfully());
    // The first result stands; a second attempt is refused and returns false.
    EXPECT_FALSE(a.TrySetResult(4));
}

TEST(Tasks, ForgottenExceptionIsLoggedNotThrown) {
    engine::testing::Harness h;
    // The throw comes after NextFrame, so it happens inside Step, where the exception must end in
    // the log.
    Throwing().Forget();
    EXPECT_NO_THROW(h.Step(3));
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Error, "task failed"));
}

TEST(Tasks, AwaitedExceptionReachesTheAwaiter) {
    engine::testing::Harness h;
    bool caught = false;
    auto catcher = [&]() -> Task<> {
        try {
            co_await Throwing();
        } catch (const std::runtime_error&) {
            caught = true;
        }
    };
    catcher().Forget();
    h.Step(2);
    EXPECT_TRUE(caught);
}

TEST(Tasks, DueWaitsResumeInRegistrationOrder) {
    engine::testing::Harness h;
    std::vector<int> order;
    // s and id are copied into the coroutine's frame, but order is reached through the lambda
    // object, which must therefore outlive the waits.
    auto waitAndPush = [&](double s, int id) -> Task<> {
        co_await Delay(s);
        order.push_back(id);
    };
    waitAndPush(0.05, 1).Forget(); // due a little later, but registered first
    waitAndPush(0.01, 2).Forget();
    // A single frame of 0.1 s makes both delays due together, so only the order of registration
    // can decide.
    h.Step(1, 0.1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(Tasks, ResetReleasesTasksThatNeverFinish) {
    // Under the leak checker: a task left waiting forever must not leak its frame.
    engine::testing::Harness h;
    CompletionSource<> never;
    auto waiter = [&]() -> Task<> { co_await never.GetTask(); };
    waiter().Forget();
    // The lambda object is gone after this statement while its task still waits; that works
    // because it captures nothing.
    [&]() -> Task<> { co_await Delay(1000.0); }().Forget();
    World::Reset();
    EXPECT_FALSE(never.IsCompleted());
    never.TrySetResult(); // nobody is left to wake
}
