/*
 * Drives an animator through a hand-stepped harness and checks which state it is in, where its
 * clips put the object and when clip events fire. The fixture builds one controller of states,
 * parameters and transitions; a test sets a parameter or calls Play, steps some frames and reads
 * the result. Parameter changes show up as a new state only after a step, whereas SetController
 * and Play take effect at once. Expected frame counts rest on a step of 1/60 s. The later tests
 * build their own harness, because they need two animators or other tracks.
 */
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::AnimatorParameterType;
using engine::AnimProperty;
using engine::ConditionMode;

// Counts event calls. The clip names only the member function, so the component has to sit on the
// same object as the animator for the event to reach it.
struct Receiver : engine::Behaviour {
    int landed = 0;
    void OnLanded() { ++landed; }
};

// The empty path aims the track at the animator's own object. Its two keys make y climb evenly
// from 0 to the given height, so y at a given frame can be worked out by hand: height 5 over 1 s
// gives 2.5 after 30 frames.
std::shared_ptr<engine::AnimationClip> Clip(const char* name, float length, float y, bool loop = false) {
    auto c = std::make_shared<engine::AnimationClip>(name, length, loop);
    c->AddTrack("", AnimProperty::LocalPositionY, {{0.0f, 0.0f}, {length, y}});
    return c;
}

struct AnimatorTest : ::testing::Test {
    // Members are initialised in the order declared, so the harness exists before the object is
    // created and outlives the other members. The object and its components are held only by
    // reference; the fixture does not own them.
    engine::testing::Harness h;
    engine::GameObject& go = engine::GameObject::Create("Piece");
    engine::Animator& anim = go.AddComponent<engine::Animator>();
    Receiver& receiver = go.AddComponent<Receiver>();
    std::shared_ptr<engine::AnimatorController> c = std::make_shared<engine::AnimatorController>();

    void SetUp() override {
        c->AddParameter("Jump", AnimatorParameterType::Trigger)
            .AddParameter("Select", AnimatorParameterType::Bool)
            .AddParameter("Level", AnimatorParameterType::Int)
            .AddParameter("Shake", AnimatorParameterType::Trigger);
        // Idle has to be added first: no start state is named anywhere, and the tests expect a
        // fresh controller to begin here.
        c->AddState("Idle", Clip("Idle", 1.0f, 0.0f, true));
        auto jump = Clip("Jump", 0.5f, 2.0f);
        jump->AddEvent(0.25f, "OnLanded", &Receiver::OnLanded);
        c->AddState("Jump", jump);
        c->AddState("Selected", Clip("Selected", 1.0f, 1.0f));
        c->AddState("Big", Clip("Big", 1.0f, 5.0f));
        c->AddState("Shaking", Clip("Shaking", 0.2f, -1.0f));
        c->AddTransition("Idle", "Jump").When("Jump");
        // Exit time is a share of the clip, not seconds: 1.0 means the end of Jump at 0.5 s, and
        // the end of Shaking at 0.2 s.
        c->AddTransition("Jump", "Idle").AfterExitTime(1.0f);
        c->AddTransition("Idle", "Selected").When("Select");
        c->AddTransition("Selected", "Idle").When("Select", ConditionMode::IfNot);
        c->AddTransition("Idle", "Big").When("Level", ConditionMode::Greater, 2);
        c->AddAnyStateTransition("Shaking").When("Shake");
        c->AddTransition("Shaking", "Idle").AfterExitTime(1.0f);
        anim.SetController(c);
    }
};

TEST_F(AnimatorTest, TriggerTransitionsAndIsUsedUp) {
    EXPECT_TRUE(anim.IsInState("Idle"));
    anim.SetTrigger("Jump");
    h.Step();
    EXPECT_TRUE(anim.IsInState("Jump"));
    h.Step(35); // past the jump's end: back to idle by exit time
    EXPECT_TRUE(anim.IsInState("Idle"));
    h.Step(5);
    EXPECT_TRUE(anim.IsInState("Idle")); // the trigger was used up
}

TEST_F(AnimatorTest, BoolAndIntConditions) {
    anim.SetBool("Select", true);
    h.Step();
    EXPECT_TRUE(anim.IsInState("Selected"));
    EXPECT_TRUE(anim.GetBool("Select"));
    anim.SetBool("Select", false);
    h.Step();
    EXPECT_TRUE(anim.IsInState("Idle"));
    // Greater is strict, so 2 against the threshold of 2 stays in Idle and only 3 moves on.
    anim.SetInteger("Level", 2);
    h.Step();
    EXPECT_TRUE(anim.IsInState("Idle"));
    anim.SetInteger("Level", 3);
    h.Step();
    EXPECT_TRUE(anim.IsInState("Big"));
    EXPECT_EQ(anim.GetInteger("Level"), 3);
}

TEST_F(AnimatorTest, AnyStateTransitionAndResetTriggers) {
    anim.SetTrigger("Jump");
    h.Step();
    anim.SetTrigger("Shake");
    h.Step();
    EXPECT_TRUE(anim.IsInState("Shaking"));
    // Shaking lasts 0.2 s, which is 12 frames, so 15 leave room for the way back to Idle.
    h.Step(15);
    EXPECT_TRUE(anim.IsInState("Idle"));
    anim.SetTrigger("Jump");
    anim.SetTrigger("Shake");
    // Only Jump is set again after the reset. A Shake still pending could lead to Shaking through
    // the any-state transition.
    anim.ResetAllTriggers();
    anim.SetTrigger("Jump");
    h.Step();
    EXPECT_TRUE(anim.IsInState("Jump"));
}

TEST_F(AnimatorTest, EventAtAMarkedTimeCallsTheComponent) {
    anim.SetTrigger("Jump");
    h.Step(); // enters Jump at 0
    // The step that enters Jump does not advance its clip, so 14 more frames reach about 0.233 s,
    // just short of the event at 0.25 s.
    h.Step(14);
    EXPECT_EQ(receiver.landed, 0);
    h.Step(1); // 15 frames: exactly 0.25 s
    EXPECT_EQ(receiver.landed, 1);
    h.Step(30);
    EXPECT_EQ(receiver.landed, 1);
    // Play restarts a state from its start, even the one playing.
    anim.Play("Jump");
    // Read before any step: Play itself puts the object at the clip's first key.
    EXPECT_NEAR(go.GetTransform().LocalPosition().y, 0.0f, 1e-5f);
    h.Step(20);
    EXPECT_EQ(receiver.landed, 2);
}

TEST_F(AnimatorTest, ClipsMoveTheObject) {
    anim.Play("Big");
    h.Step(30);
    EXPECT_NEAR(go.GetTransform().LocalPosition().y, 2.5f, 0.01f);
    h.Step(60);
    EXPECT_NEAR(go.GetTransform().LocalPosition().y, 5.0f, 1e-4f); // held at the end
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventEveryLoop) {
    auto loop = std::make_shared<engine::AnimationClip>("Pulse", 0.5f, true);
    int beats = 0;
    loop->AddEvent(0.0f, "Beat", [&](engine::GameObject&) { ++beats; });
    auto lc = std::make_shared<engine::AnimatorController>();
    lc->AddState("Pulse", loop);
    anim.SetController(lc);
    EXPECT_EQ(beats, 1); // entering the state
    // The clip wraps after 30 frames; the extra one keeps the check clear of rounding right at the
    // wrap.
    h.Step(31);
    EXPECT_EQ(beats, 2);
    h.Step(30); // one more loop
    EXPECT_EQ(beats, 3);
}

// An event may hand the animator another controller, dropping the last hold on the clip it fires from:
// the clip's later events in the same frame still run, from the clip as it was.
TEST_F(AnimatorTest, AnEventThatReplacesTheControllerLeavesTheClipsOtherEventsWhole) {
    auto clip = std::make_shared<engine::AnimationClip>("Swap", 1.0f, false);
    int after = 0;
    clip->AddEvent(0.1f, "Swap", [&](engine::GameObject&) { anim.SetController(c); });
    clip->AddEvent(0.1f, "After", [&](engine::GameObject&) { ++after; });
    auto swapping = std::make_shared<engine::AnimatorController>();
    swapping->AddState("Swap", clip);
    anim.SetController(swapping);
    // With both local pointers dropped, the animator's controller is what keeps the clip alive, so
    // the swap inside the event releases it while its events are still being run.
    swapping.reset();
    clip.reset();
    // The events at 0.1 s fall due on the 6th frame; the 7th is margin.
    h.Step(7);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(anim.IsInState("Idle"));
}

TEST_F(AnimatorTest, UnknownNamesWarnAndChangeNothing) {
    anim.SetTrigger("Nope");
    anim.Play("Nowhere");
    EXPECT_TRUE(h.Logs().Contains("Parameter 'Nope' does not exist."));
    EXPECT_TRUE(h.Logs().Contains("Nowhere"));
    EXPECT_TRUE(anim.IsInState("Idle"));
    engine::Animator& bare = engine::GameObject::Create("Bare").AddComponent<engine::Animator>();
    bare.SetBool("x", true); // no controller: nothing happens, nothing breaks
    h.Step();
    EXPECT_EQ(bare.CurrentStateName(), "");
}

} // namespace

namespace {

// The pointer must be set before the first step, since the event uses it without a check.
struct Disabler : engine::Behaviour {
    engine::Animator* other = nullptr;
    void OnHit() { other->SetEnabled(false); }
};

// An event that switches off an animator later in the frame's list: that one is not advanced this frame.
TEST(AnimatorFrame, AnAnimatorSwitchedOffByAnEarlierOneIsSkipped) {
    engine::testing::Harness h;
    engine::GameObject& first = engine::GameObject::Create("First");
    engine::GameObject& second = engine::GameObject::Create("Second");
    auto& a = first.AddComponent<engine::Animator>();
    auto& disabler = first.AddComponent<Disabler>();
    auto& b = second.AddComponent<engine::Animator>();
    disabler.other = &b;

    auto hit = Clip("Hit", 1.0f, 0.0f);
    // At 0.001 s the event falls inside the very first frame, before the second animator has had a
    // turn.
    hit->AddEvent(0.001f, "OnHit", &Disabler::OnHit);
    auto ca = std::make_shared<engine::AnimatorController>();
    ca->AddState("Hit", hit);
    auto cb = std::make_shared<engine::AnimatorController>();
    cb->AddState("Rise", Clip("Rise", 1.0f, 10.0f));
    a.SetController(ca);
    b.SetController(cb);
    h.Step(3);
    EXPECT_FALSE(b.IsActiveAndEnabled());
    // Rising 10 units a second, the second object would stand at 0.5 after three frames; exactly 0
    // shows it was not advanced even once.
    EXPECT_FLOAT_EQ(second.GetTransform().LocalPosition().y, 0.0f);
}

// Euler tracks of one object land together, each axis its own value.
TEST(AnimatorFrame, EulerTracksOfOneObjectAllApply) {
    engine::testing::Harness h;
    engine::GameObject& go = engine::GameObject::Create("Tilt");
    auto& anim = go.AddComponent<engine::Animator>();
    auto clip = std::make_shared<engine::AnimationClip>("Tilt", 1.0f, false);
    // Both keys of a track hold the same value, so the expected pose does not depend on how far
    // the clip has run.
    clip->AddTrack("", AnimProperty::LocalEulerX, {{0.0f, 20.0f}, {1.0f, 20.0f}});
    clip->AddTrack("", AnimProperty::LocalEulerZ, {{0.0f, -30.0f}, {1.0f, -30.0f}});
    clip->AddTrack("", AnimProperty::LocalPositionY, {{0.0f, 1.0f}, {1.0f, 1.0f}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Tilt", clip);
    anim.SetController(controller);
    h.Step(2);
    const glm::vec3 e = go.GetTransform().LocalEulerAngles();
    EXPECT_NEAR(e.x, 20.0f, 1e-3);
    EXPECT_NEAR(e.y, 0.0f, 1e-3);
    // An angle of -30 may be read back as 330; adding 360 and taking the remainder turns either
    // into 330.
    EXPECT_NEAR(std::fmod(e.z + 360.0f, 360.0f), 330.0f, 1e-3);
    EXPECT_FLOAT_EQ(go.GetTransform().LocalPosition().y, 1.0f);
}

} // namespace
