/*
 * Checks the easing curves, and tweens run frame by frame in a test world. The fixture's Harness
 * steps frames of 1/60 s, so durations turn into frame counts: 0.5 s is 30 frames. A tween is made
 * by a static function, set up with chained calls and then advanced by the steps, while the
 * returned handle answers whether it is active or complete. Two rules of order run through the
 * tests: a start value is read when the delay is over, and tweens are stepped in the order they
 * were created.
 */
#include "engine/tween/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"
#include "engine/tween/Easing.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Ease;
using engine::Easing;
using engine::GameObject;
using engine::Tween;

TEST(EasingTest, EveryCurveRunsFromZeroToOne) {
    for (int i = 0; i < Easing::kCount; ++i) {
        const auto e = static_cast<Ease>(i);
        EXPECT_NEAR(Easing::Evaluate(e, 0.0f), 0.0f, 1e-5f) << i;
        EXPECT_NEAR(Easing::Evaluate(e, 1.0f), 1.0f, 1e-5f) << i;
    }
}

TEST(EasingTest, KnownValuesAndOrder) {
    // Curves are picked by casting a number, so inserting one in the middle of the enum would
    // shift the meaning of the numbers after it.
    EXPECT_EQ(static_cast<int>(Ease::Linear), 0);
    EXPECT_EQ(static_cast<int>(Ease::ElasticOut), 16);
    EXPECT_EQ(static_cast<int>(Ease::BounceInOut), 19);
    // 0.5 lies in the second bounce, from 1/2.75 to 2/2.75. The result is 0.015625 + 0.75 =
    // 0.765625.
    EXPECT_FLOAT_EQ(Easing::BounceOut(0.5f), 7.5625f * std::pow(0.5f - 1.5f / 2.75f, 2.0f) + 0.75f);
    // The second half maps 0.75 to 2 * 0.75 - 1 = 0.5 and squeezes BounceOut into the range from
    // 0.5 to 1.
    EXPECT_FLOAT_EQ(Easing::BounceInOut(0.75f), (1.0f + Easing::BounceOut(0.5f)) / 2.0f);
    EXPECT_FLOAT_EQ(Easing::QuadraticInOut(0.25f), 0.125f);
    EXPECT_FLOAT_EQ(Easing::CubicInOut(0.75f), 1.0f - std::pow(0.5f, 3.0f) / 2.0f);
    // 2 to the power of 10 * 0.5 - 10, which is 0.03125.
    EXPECT_FLOAT_EQ(Easing::ExpoIn(0.5f), std::pow(2.0f, -5.0f));
    EXPECT_FLOAT_EQ(Easing::SineInOut(0.5f), 0.5f);
    // An elastic curve runs past its end value before settling, so code using eased values must
    // not assume they stay between 0 and 1.
    bool overshoots = false;
    for (float x = 0.0f; x < 1.0f; x += 0.01f)
        overshoots = overshoots || Easing::ElasticOut(x) > 1.0f;
    EXPECT_TRUE(overshoots);
    // A number outside the enum falls back to the linear curve.
    EXPECT_EQ(Easing::Get(static_cast<Ease>(99)), Easing::Get(Ease::Linear));
}

struct TweenFixture : ::testing::Test {
    // Members are built in this order and destroyed in reverse, so the harness has to stay first:
    // the object below is created while it exists, and t is taken from that object.
    engine::testing::Harness h;
    GameObject* go = &GameObject::Create("Tile");
    engine::Transform& t = go->GetTransform();
};

// Frames (of 1/60 s) a one-second linear move needs at a time scale.
int FramesToFinish(float timeScale, int limit) {
    // The scale stays set after the return, so a caller that needs another one has to set it
    // itself.
    engine::Time::SetTimeScale(timeScale);
    auto& go = GameObject::Create("Mover");
    Tween tw = Tween::LocalMove(go.GetTransform(), {6, 0, 0}, 1.0f).SetEase(Ease::Linear);
    for (int i = 1; i <= limit; ++i) {
        engine::World::Get().Step(1.0 / 60.0);
        // Checked after the step, so i is the number of frames really used. If the limit runs out
        // first, as with a time scale of 0, the result is -1.
        if (!tw.IsActive()) return i;
    }
    return -1;
}

TEST_F(TweenFixture, TimingFollowsTheTimeScale) {
    EXPECT_EQ(FramesToFinish(1.0f, 200), 60);
    EXPECT_EQ(FramesToFinish(2.0f, 200), 30);
    EXPECT_EQ(FramesToFinish(0.0f, 200), -1);
    engine::Time::SetTimeScale(0.0f);
    Tween ui = Tween::Float(0, 1, 0.5f, [](float) {}).SetUpdate(true);
    h.Step(30);
    EXPECT_FALSE(ui.IsActive()); // unscaled time runs through a pause
}

TEST_F(TweenFixture, ValuesFollowTheEaseAndEndExactly) {
    std::vector<float> values;
    Tween tw = Tween::Float(2, 4, 1.0f, [&](float v) { values.push_back(v); }).SetEase(Ease::QuadraticIn);
    h.Step(30);
    // Halfway through, QuadraticIn gives 0.5 * 0.5 = 0.25, so the value is 2 + 2 * 0.25 = 2.5.
    EXPECT_NEAR(values.back(), 2.0f + 2.0f * 0.25f, 1e-4f);
    h.Step(30);
    // Compared exactly: the last update must deliver the end value itself, not one with rounding
    // error from the frames before.
    EXPECT_EQ(values.back(), 4.0f);
    EXPECT_TRUE(tw.IsComplete());
}

TEST_F(TweenFixture, DelayStartCallbacksAndStartValueReadAtStart) {
    int started = 0, completed = 0, updates = 0;
    Tween tw = Tween::LocalMove(t, {1, 0, 0}, 0.5f)
                   .SetDelay(0.5f)
                   .OnStart([&] { ++started; })
                   .OnUpdate([&] { ++updates; })
                   .OnComplete([&] { ++completed; });
    h.Step(15);
    t.SetLocalPosition({-1, 0, 0}); // moved before the tween starts: it starts from here
    // 15 + 14 = 29 frames, one short of the 30 the delay takes.
    h.Step(14);
    EXPECT_EQ(started, 0);
    h.Step(1); // the delay is over: it starts from where the object is now
    EXPECT_EQ(started, 1);
    // The frame in which it starts shows the start value. Had it been read at creation, x would be
    // 0 here.
    EXPECT_FLOAT_EQ(t.LocalPosition().x, -1.0f);
    h.Step(15);
    EXPECT_LT(t.LocalPosition().x, 1.0f);
    EXPECT_GT(t.LocalPosition().x, -1.0f);
    h.Step(15);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 1.0f);
}

TEST_F(TweenFixture, KillWithAndWithoutCompleting) {
    int completeA = 0, killA = 0, completeB = 0;
    Tween a = Tween::LocalMove(t, {10, 0, 0}, 1.0f).OnComplete([&] { ++completeA; }).OnKill([&] { ++killA; });
    auto& other = GameObject::Create("Other");
    Tween b = Tween::Scale(other.GetTransform(), 3.0f, 1.0f).OnComplete([&] { ++completeB; });
    h.Step(10);
    const float x = t.LocalPosition().x;
    // Without an argument the tween stops where it is: OnKill runs, OnComplete does not.
    a.Kill();
    EXPECT_EQ(completeA, 0);
    EXPECT_EQ(killA, 1);
    h.Step(10);
    EXPECT_EQ(t.LocalPosition().x, x); // stays where it was
    // Kill by target takes the GameObject although the tween was made on its transform. With true
    // the tween jumps to its end and completes first; the result is the number of tweens ended.
    EXPECT_EQ(Tween::Kill(other, true), 1);
    EXPECT_EQ(completeB, 1);
    EXPECT_EQ(other.GetTransform().LocalScale(), glm::vec3(3.0f));
    EXPECT_EQ(Tween::ActiveCount(), 0);
    a.Kill(); // a second kill does nothing
    EXPECT_EQ(killA, 1);
}

TEST_F(TweenFixture, AnOvertakenJumpStillCompletesAndTheNewerTweenWritesLast) {
    int jumpCompleted = 0, moveCompleted = 0;
    glm::vec3 jumpWrote(0.0f), moveWrote(0.0f);
    Tween jump = Tween::LocalJump(t, {0, 0, 3}, 1.5f, 1, 0.5f)
                     .OnUpdate([&] { jumpWrote = t.LocalPosition(); })
                     .OnComplete([&] { ++jumpCompleted; });
    h.Step(5);
    Tween move = Tween::LocalMove(t, {5, 0, 0}, 1.0f);
    move.OnUpdate([&] { moveWrote = t.LocalPosition(); }).OnComplete([&] { ++moveCompleted; });
    EXPECT_TRUE(jump.IsActive()); // a newer tween on the target leaves it running
    int frames = 0;
    while (jump.IsActive() && frames < 60) {
        h.Step(1);
        ++frames;
        // Both tweens write the same position in a frame. The move was created later, so it runs
        // later and its value is the one that stays.
        EXPECT_EQ(t.LocalPosition(), moveWrote) << "frame " << frames;
        if (jump.IsActive()) {
            // Inside its own callback the jump still sees what it wrote, before the move replaces
            // it. The frame in which the jump ends is left out.
            EXPECT_NE(jumpWrote, moveWrote) << "frame " << frames; // both really ran
        }
    }
    // The jump lasts 30 frames and 5 had passed before the loop.
    EXPECT_EQ(frames, 25);
    EXPECT_EQ(jumpCompleted, 1);
    EXPECT_TRUE(jump.IsComplete());
    EXPECT_EQ(moveCompleted, 0);
    // Together with the 25 frames of the loop this makes 65, past the 60 the move needs.
    h.Step(40);
    EXPECT_EQ(moveCompleted, 1);
    EXPECT_EQ(t.LocalPosition(), glm::vec3(5, 0, 0));
}

TEST_F(TweenFixture, TweensOnOneTargetAreSteppedInCreationOrderAndKilledTogether) {
    std::vector<char> order;
    Tween a = Tween::LocalMoveY(t, 1.0f, 1.0f).OnUpdate([&] { order.push_back('a'); });
    Tween b = Tween::LocalMove(t, {2, 0, 0}, 1.0f).OnUpdate([&] { order.push_back('b'); });
    Tween c = Tween::Move(t, {0, 0, 2}, 1.0f).OnUpdate([&] { order.push_back('c'); });
    h.Step(2);
    // Two frames, so the creation order shows up twice.
    EXPECT_EQ(order, (std::vector<char>{'a', 'b', 'c', 'a', 'b', 'c'}));
    // Stopping an older tween is the caller's call: by target, with or without completing.
    int completed = 0;
    // Added while b is already running, and to b alone, which is why ending three tweens counts
    // one completion.
    b.OnComplete([&] { ++completed; });
    EXPECT_EQ(Tween::Kill(t, true), 3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(t.LocalPosition(), glm::vec3(0, 0, 2)); // completed in creation order: the newest last
    EXPECT_FALSE(Tween::IsTweening(t));
}

TEST_F(TweenFixture, JumpArcsAboveTheLine) {
    float highest = 0.0f;
    // The returned handle is not kept; the tween runs on without it.
    Tween::LocalJump(t, {2, 0, 0}, 1.5f, 1, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        highest = std::max(highest, t.LocalPosition().y);
    });
    // One second is 60 frames, plus one to spare.
    h.Step(61);
    EXPECT_NEAR(highest, 1.5f, 0.01f);
    EXPECT_EQ(t.LocalPosition(), glm::vec3(2, 0, 0));
}

TEST_F(TweenFixture, PathPassesThroughPointsAndKeepsTheLockedAxis) {
    for (auto type :
         {engine::PathType::Linear, engine::PathType::CatmullRom, engine::PathType::CubicBezier}) {
        // The pass before left the object at the end of the path, so it goes back to the start.
        // Its tween has ended by then and does not write into this one.
        t.SetPosition({0, 2, 0});
        bool passedMiddle = false;
        // The path begins where the object is. Its points have y 0, but the locked Y axis keeps
        // the object at 2.
        Tween::Path(t, {{1, 0, -1}, {2, 0, -2}}, 1.0f, type, engine::AxisConstraint::Y)
            .SetEase(Ease::Linear)
            .OnUpdate([&] {
                const glm::vec3 p = t.Position();
                EXPECT_FLOAT_EQ(p.y, 2.0f);
                // At an even speed x moves about 0.033 per frame, so a window 0.1 wide around the
                // middle point cannot be skipped between two frames.
                if (std::abs(p.x - 1.0f) < 0.05f) passedMiddle = passedMiddle || std::abs(p.z + 1.0f) < 0.08f;
            });
        h.Step(61);
        EXPECT_TRUE(passedMiddle);
        EXPECT_NEAR(t.Position().x, 2.0f, 1e-5f);
        EXPECT_NEAR(t.Position().z, -2.0f, 1e-5f);
    }
}

TEST_F(TweenFixture, SpeedBasedLoopsAndIntegers) {
    // With SetSpeedBased the 2.0 is a speed in units per second and no longer a duration.
    Tween move = Tween::LocalMove(t, {4, 0, 0}, 2.0f).SetSpeedBased().SetEase(Ease::Linear);
    // The duration depends on the distance from the start value, which is read when the tween
    // starts, so a step comes before the question.
    h.Step(1);
    EXPECT_FLOAT_EQ(move.Duration(), 2.0f); // 4 units at 2 per second
    std::vector<int> ints;
    Tween::Int(0, 10, 1.0f, [&](int v) { ints.push_back(v); }).SetEase(Ease::Linear);
    h.Step(60);
    EXPECT_EQ(ints.back(), 10);
    // Index 29 is the 30th frame, halfway through the second.
    EXPECT_EQ(ints[29], 5);

    float v = 0.0f;
    // Two loops of 30 frames: out to 1 and back again, so the final value is the start value 0.
    Tween yoyo = Tween::Float(0, 1, 0.5f, [&](float x) { v = x; }).SetLoops(2, engine::LoopType::Yoyo);
    h.Step(30);
    EXPECT_TRUE(yoyo.IsActive());
    EXPECT_NEAR(v, 1.0f, 0.05f);
    h.Step(30);
    EXPECT_FALSE(yoyo.IsActive());
    EXPECT_EQ(v, 0.0f);
    // A count of -1 repeats without end; 120 frames are already 20 rounds of 0.1 s.
    Tween forever = Tween::Float(0, 1, 0.1f, [](float) {}).SetLoops(-1);
    h.Step(120);
    EXPECT_TRUE(forever.IsActive());
}

TEST_F(TweenFixture, DestroyedTargetEndsTheTweenQuietly) {
    int completed = 0, killed = 0;
    Tween tw = Tween::Move(t, {3, 3, 3}, 1.0f).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    h.Step(5);
    // The tween ends through OnKill and not OnComplete, so code that waits for either must expect
    // both ways out.
    engine::Destroy(*go);
    h.Step(5);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);
}

TEST_F(TweenFixture, ATaskAwaitsTheTweenCompletedOrKilled) {
    int resumed = 0;
    Tween a = Tween::Float(0, 1, 0.5f, [](float) {});
    // The handle is passed by value, so the coroutine keeps its own copy while suspended. The
    // lambda itself has to outlive the waiting, because resumed is reached through its capture.
    auto waiter = [&](Tween tw) -> engine::Task<> {
        co_await tw.AwaitCompletion();
        ++resumed;
    };
    waiter(a).Forget();
    h.Step(20);
    EXPECT_EQ(resumed, 0);
    // 20 + 15 = 35 frames, past the 30 the tween takes.
    h.Step(15);
    EXPECT_EQ(resumed, 1);

    Tween b = Tween::Float(0, 1, 5.0f, [](float) {});
    waiter(b).Forget();
    h.Step(2);
    // A kill wakes the waiter just as completion does, so the code after co_await cannot take it
    // that the tween reached its end.
    b.Kill();
    h.Step(2);
    EXPECT_EQ(resumed, 2);
    waiter(b).Forget(); // an ended tween is awaited at once
    EXPECT_EQ(resumed, 3);
}

TEST_F(TweenFixture, AnchoredPositionTween) {
    auto& rt = go->AddComponent<engine::RectTransform>();
    Tween::AnchoredPosition(rt, {100, -50}, 0.25f);
    // 0.25 s is 15 frames, plus one to spare.
    h.Step(16);
    EXPECT_EQ(rt.AnchoredPosition(), glm::vec2(100, -50));
}

TEST_F(TweenFixture, ThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    // Throws after about 6 frames, while the second tween still needs until frame 12. That one
    // completing shows the exception neither left the step nor stopped the others.
    Tween::Float(0, 1, 0.1f, [](float) {}).OnComplete([] { throw std::runtime_error("boom"); });
    Tween ok = Tween::Float(0, 1, 0.2f, [](float) {});
    h.Step(20);
    EXPECT_TRUE(h.Logs().Contains("boom"));
    EXPECT_TRUE(ok.IsComplete());
}

} // namespace
