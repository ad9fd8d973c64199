/*
 * Checks the life of a tween task: delayed and immediate start, ticks, pause, stop, abort,
 * replacement, scene load and loss of the target. Tasks are advanced by fixed steps of 0.02 s, and
 * a recorder subscribed right after creation notes what they report. That is early enough, because
 * creating a task never runs its routine inside the call. A natural end reports the end callback,
 * then OnComplete, then Finished; a stop skips the callback, and an abort reports nothing.
 */
#include "game/framework/tween/Task.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"
#include "game/framework/tween/Animate.h"
#include "game/framework/tween/TaskExtensions.h"
#include "game/framework/tween/TaskManager.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using Zanto::Animate;
using Zanto::Easing;
using Zanto::Task;
using Zanto::TaskExtensions;
using Zanto::TaskManager;

namespace {

constexpr double kFixed = 0.02;

// Records everything a task tells, in order.
struct Recorder {
    std::vector<std::string> events;
    std::vector<float> ticks;
    // The handlers capture this recorder by address, so it must stay in place and alive for as
    // long as the task can still fire. Ticks are kept apart from the other events so that the
    // order of those can be compared directly.
    void Attach(Task& task) {
        task.OnTick.Subscribe([this](float t) { ticks.push_back(t); });
        task.OnComplete.Subscribe([this] { events.push_back("complete"); });
        task.Finished.Subscribe(
            [this](bool manual) { events.push_back(manual ? "finished(manual)" : "finished"); });
    }
};

class TweenTask : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scenes::Register("TweenTaskScene", [] {});
        h.LoadScene("TweenTaskScene");
        // Belongs to the scene loaded above; a test that loads a scene again has to make a new
        // object.
        target = &engine::GameObject::Create("Target").GetTransform();
    }
    // One frame of one fixed step.
    void Fixed(int steps = 1) { h.Step(steps, kFixed); }

    engine::testing::Harness h;
    engine::Transform* target = nullptr;
};

} // namespace

TEST_F(TweenTask, AOneSecondMoveTicksEveryFixedStepThenEndsInOrder) {
    std::vector<float> values;
    Recorder rec;
    auto task = Task::Create(Animate::FloatAnimationRoutine(
        0.0f, 1.0f, 1.0f, Easing::Type::Linear, [&](float v) { values.push_back(v); },
        [&] { rec.events.push_back("callback"); }));
    rec.Attach(*task);
    EXPECT_TRUE(values.empty()); // never inside the call, even with no delay
    // Scheduled but not yet stepped counts as not running.
    EXPECT_FALSE(task->Running());

    Fixed(); // the first step writes the start value
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0], 0.0f);
    EXPECT_TRUE(task->Running());
    // 51 steps so far: one for the start value and 50 advances. The float sum is still below 1, so
    // the end falls into the 52nd step.
    Fixed(50);
    EXPECT_TRUE(rec.events.empty()); // 50 sums of 0.02 fall short of 1
    Fixed();
    ASSERT_EQ(values.size(), 52u); // start, 50 values, end
    EXPECT_EQ(values.back(), 1.0f);
    EXPECT_LT(values[50], 1.0f);
    // One tick fewer than there are written values: 52 steps, 51 ticks.
    EXPECT_EQ(rec.ticks.size(), 51u);
    EXPECT_NEAR(rec.ticks.front(), 0.02f, 1e-6f);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"callback", "complete", "finished"}));
    EXPECT_FALSE(task->Running());
    // No further write may come after the end.
    Fixed(5);
    EXPECT_EQ(values.size(), 52u);
}

TEST_F(TweenTask, MoveXKeepsTheOtherAxesAndRunsWithNoHandleKept) {
    target->SetPosition({0, 3, 4});
    bool ended = false;
    Animate::MoveX(*target, 1.0f, 1.0f, Easing::Type::Linear, [&] { ended = true; }); // handle dropped
    Fixed(20);
    // The move replaces only x and reads the other axes anew at each step. Had it kept the
    // position of the call, y would go back to 3.
    target->SetPosition({target->Position().x, 7, 4}); // someone else moves y meanwhile
    Fixed(40);
    EXPECT_TRUE(ended);
    EXPECT_EQ(target->Position(), glm::vec3(1, 7, 4));
}

TEST_F(TweenTask, StopEndsAtTheNextStepAsManualAndKeepsTheValue) {
    Recorder rec;
    auto task =
        Animate::MoveX(*target, 1.0f, 1.0f, Easing::Type::Linear, [&] { rec.events.push_back("callback"); });
    rec.Attach(*task);
    Fixed(10);
    const float x = target->Position().x;
    // Stop only asks for the end. The events come with the next step, and the target stays where
    // it is instead of jumping to the end value.
    task->Stop();
    EXPECT_TRUE(rec.events.empty());
    Fixed();
    // OnComplete fires for a stopped task too, so a listener that must tell the two ends apart
    // needs the flag of Finished. The end callback runs only on a natural end.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"complete", "finished(manual)"}));
    EXPECT_EQ(target->Position().x, x);
    Fixed(60);
    EXPECT_EQ(target->Position().x, x);
}

TEST_F(TweenTask, AbortEndsWithNoEvent) {
    Recorder rec;
    auto task =
        Animate::MoveX(*target, 1.0f, 1.0f, Easing::Type::Linear, [&] { rec.events.push_back("callback"); });
    rec.Attach(*task);
    Fixed(10);
    // Unlike Stop, this drops OnComplete and Finished as well; code that waits for either would
    // never be told.
    task->Abort();
    Fixed(60);
    EXPECT_TRUE(rec.events.empty());
    EXPECT_FALSE(task->Running());
}

TEST_F(TweenTask, HalfASecondOfPauseEndsHalfASecondLater) {
    Recorder rec;
    auto task = Animate::MoveX(*target, 1.0f, 1.0f, Easing::Type::Linear);
    rec.Attach(*task);
    Fixed(20);
    // One start step and 19 advances are done. The 25 steps spent in pause add nothing to the
    // elapsed time, so 32 more advances are needed to reach the 51st.
    task->Pause();
    const float x = target->Position().x;
    Fixed(25);
    EXPECT_EQ(target->Position().x, x);
    EXPECT_TRUE(task->Paused());
    task->Unpause();
    Fixed(31);
    EXPECT_TRUE(rec.events.empty());
    Fixed(1); // 51 steps after the first, plus the 25 paused frames
    EXPECT_EQ(rec.events, (std::vector<std::string>{"complete", "finished"}));
    EXPECT_EQ(target->Position().x, 1.0f);
}

TEST_F(TweenTask, ResetAndStartStopsTheOldTaskAndKeepsTheNew) {
    std::shared_ptr<Task> current;
    auto first = Animate::MoveX(*target, 1.0f, 1.0f, Easing::Type::Linear);
    // An empty current handle is accepted and simply takes the new task.
    TaskExtensions::ResetAndStart(current, first);
    EXPECT_EQ(current, first);
    Recorder rec;
    rec.Attach(*first);
    Fixed(5);
    auto second = Animate::MoveY(*target, 1.0f, 0.1f, Easing::Type::Linear);
    TaskExtensions::ResetAndStart(current, second);
    EXPECT_EQ(current, second);
    // The old task needs one step to report its manual end. The recorder listens to the first task
    // only, so nothing from the second appears here.
    Fixed();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"complete", "finished(manual)"}));
    Fixed(10);
    EXPECT_EQ(target->Position().y, 1.0f);
}

TEST_F(TweenTask, ASceneLoadEndsTasksSilentlyAndTheNextRunsOnAFreshHost) {
    Recorder running, waiting;
    auto task = Animate::MoveX(*target, 1.0f, 1.0f, Easing::Type::Linear);
    running.Attach(*task);
    Fixed(5);
    // Still inside its 0.5 s delay when the scene changes, so both a running and a waiting task
    // are covered.
    auto delayed = Task::Create(
        Animate::FloatAnimationRoutine(0, 1, 0.1f, Easing::Type::Linear, [](float) {}), true, 0.5f);
    waiting.Attach(*delayed);
    h.LoadScene("TweenTaskScene");
    EXPECT_EQ(TaskManager::singleton, nullptr);
    // Two seconds, longer than either task would have needed, so a survivor would have reported by
    // now.
    Fixed(100);
    EXPECT_TRUE(running.events.empty());
    EXPECT_TRUE(waiting.events.empty());
    EXPECT_TRUE(running.ticks.size() <= 5u);
    EXPECT_TRUE(waiting.ticks.empty());

    auto& other = engine::GameObject::Create("Other").GetTransform();
    Recorder fresh;
    // Starting a task creates the manager again on demand, which is why singleton is set right
    // after this call.
    auto next = Animate::MoveX(other, 1.0f, 0.1f, Easing::Type::Linear);
    fresh.Attach(*next);
    ASSERT_NE(TaskManager::singleton, nullptr);
    EXPECT_EQ(TaskManager::singleton->GetGameObject().Name(), "TaskManager");
    Fixed(10);
    EXPECT_EQ(fresh.events, (std::vector<std::string>{"complete", "finished"}));
}

TEST_F(TweenTask, StopOrAbortDuringTheDelayedStart) {
    int steps = 0;
    // Both tasks get a delay of 0.1 s and share one counter, so any step of either routine shows.
    auto make = [&] {
        return Task::Create(
            Animate::FloatAnimationRoutine(0, 1, 1.0f, Easing::Type::Linear, [&](float) { ++steps; }), true,
            0.1f);
    };
    Recorder stopped, aborted;
    auto a = make();
    stopped.Attach(*a);
    auto b = make();
    aborted.Attach(*b);
    // 0.04 s, well inside the delay.
    Fixed(2);
    a->Stop();
    b->Abort();
    Fixed(10);
    // The stopped one ends once its delay is over, without its routine ever running.
    EXPECT_EQ(stopped.events, (std::vector<std::string>{"complete", "finished(manual)"}));
    EXPECT_TRUE(aborted.events.empty());
    EXPECT_EQ(steps, 0);
    // A task that was stopped or aborted cannot be started again: no event is repeated and the
    // routine still does not run.
    a->Start();
    b->Start();
    Fixed(10);
    EXPECT_EQ(stopped.events.size(), 2u);
    EXPECT_EQ(steps, 0);
}

TEST_F(TweenTask, SpeedModeTurnsDistanceIntoDuration) {
    Recorder rec;
    // Distance 4 at 2 units per second gives a duration of 2 s.
    auto task =
        Animate::MoveLocal(*target, glm::vec3(4, 0, 0), 2.0f, Easing::Type::Linear, Zanto::Mode::Speed);
    rec.Attach(*task);
    Fixed(101); // two seconds: 100 sums of 0.02 fall just short
    EXPECT_TRUE(rec.events.empty());
    Fixed(); // the 101st step after the first
    EXPECT_EQ(rec.events.size(), 2u);
    EXPECT_EQ(rec.ticks.size(), 101u);
    EXPECT_EQ(target->LocalPosition(), glm::vec3(4, 0, 0));

    // No distance ends at the first step, even at speed 0.
    EXPECT_EQ(Animate::DurationFor(Zanto::Mode::Speed, 0.0f, 0.0f), 0.0f);
    Recorder still;
    // Start and end are the same, so the duration is 0 instead of 0 / 0, and one step is enough
    // for both end events.
    auto none =
        Animate::MoveLocal(*target, target->LocalPosition(), 0.0f, Easing::Type::Linear, Zanto::Mode::Speed);
    still.Attach(*none);
    Fixed();
    EXPECT_EQ(still.events.size(), 2u);
}

TEST_F(TweenTask, AStartedEmptyTaskEndsAtItsFirstStep) {
    Recorder rec;
    auto empty = Task::Create();
    rec.Attach(*empty);
    Fixed(3);
    EXPECT_TRUE(rec.events.empty()); // never started by itself
    // An explicit Start takes the first step inside the call. With no routine to run, that step is
    // also the end, so both events are there without advancing the harness.
    empty->Start();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"complete", "finished"}));
}

TEST_F(TweenTask, RotateAroundHonoursEasingAndCallback) {
    bool called = false;
    std::vector<float> angles;
    auto task = Animate::RotateAround(*target, 90.0f, glm::vec3(0, 1, 0), 0.1f, Easing::Type::QuadraticIn,
                                      Zanto::Mode::Time, [&] { called = true; });
    // This task ticks in its first step too, so angles[0] belongs to the start and angles[1] to
    // the first advance: 90 x 0.04 = 3.6 degrees.
    task->OnTick.Subscribe([&](float) { angles.push_back(target->EulerAngles().y); });
    Fixed(2);
    ASSERT_EQ(angles.size(), 2u);
    EXPECT_NEAR(angles[1], 90.0f * 0.04f, 1e-3f); // eased: (0.02 / 0.1)^2 of the way
    Fixed(5);
    EXPECT_TRUE(called);
    EXPECT_NEAR(target->EulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(TweenTask, ATargetDestroyedBeforeOrDuringGivesNoTaskOrEndsQuietly) {
    auto& doomed = engine::GameObject::Create("Doomed");
    Recorder rec;
    bool called = false;
    auto task =
        Animate::MoveX(doomed.GetTransform(), 1.0f, 1.0f, Easing::Type::Linear, [&] { called = true; });
    rec.Attach(*task);
    Fixed(5);
    // The task finds its target gone at a later step and ends like an aborted one, with no
    // callback, event or logged error.
    engine::DestroyImmediate(doomed);
    Fixed(60);
    EXPECT_FALSE(called);
    EXPECT_TRUE(rec.events.empty());
    EXPECT_FALSE(task->Running());
    for (const auto& line : h.Logs().Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;

    auto& gone = engine::GameObject::Create("Gone");
    // The reference is taken while the object lives, so the call below receives one whose target
    // is already destroyed and must return null.
    engine::Ref<engine::Transform> ref = gone.GetTransform();
    engine::DestroyImmediate(gone);
    EXPECT_EQ(Animate::MoveX(ref, 1.0f, 1.0f, Easing::Type::Linear), nullptr);
}
