/*
 * Runs a game-state provider and a controller that shows or hides scene objects through a small
 * scene, stepped frame by frame by the harness. BuildScene reads g_scene, g_withProvider and
 * g_startState while LoadScene runs, so a test sets them first and afterwards looks at the objects
 * through the fixture's scene member. Change hands a state to the provider, whose event reaches
 * the controller, and the controller applies the entries of AllLinks with exactly that state.
 * Plain objects react inside the call; animated ones need a frame for their triggers and a delay
 * before they go inactive.
 */
#include "game/framework/gamestate/AnimatedObject.h"
#include "game/framework/gamestate/ChangeGameStateCommand.h"
#include "game/framework/gamestate/GameStateEvents.h"
#include "game/framework/gamestate/GameStateObjectsController.h"
#include "game/framework/gamestate/GameStateProvider.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::GameObject;
using engine::Ref;
using Zanto::AnimatedObject;
using Zanto::GameState;
using Zanto::GameStateObjectsController;
using Zanto::GameStateProvider;

namespace {

// A scene with a provider, a controller and four objects: Menu (plain) and Overlay (animated) shown in
// Play; Panel (animated) shown in Pause and Win; Shared (plain) in every link. The animated ones run a
// small state machine: Hidden at first, any state to Opened on "Open" and to Closed on "Close".
struct Scene {
    // These handles compare equal to nullptr once their object is destroyed, which the test that
    // destroys the overlay depends on.
    Ref<GameObject> menu, overlay, panel, shared;
};
// BuildScene takes no arguments, so it reaches the running test's Scene through this pointer. It
// is valid between SetUp and TearDown; loading the scene outside that span would dereference null.
Scene* g_scene = nullptr;
bool g_withProvider = true;
// Written straight into CurrentState, not sent through ChangeGameState, so a test can check how
// the controller finds its first link without an announcement.
GameState g_startState = GameState::None;

std::shared_ptr<const engine::AnimatorController> OpenCloseController() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddParameter("Open", engine::AnimatorParameterType::Trigger);
    c->AddParameter("Close", engine::AnimatorParameterType::Trigger);
    // No transition leads back to Hidden. Unless a test calls Play("Hidden"), an animator found
    // here has taken neither trigger since its controller was set.
    c->AddState("Hidden");
    c->AddState("Opened");
    c->AddState("Closed");
    // Any-state transitions let a half-finished close turn back into an open, and the reverse,
    // without a separate transition for each pair of states.
    c->AddAnyStateTransition("Opened").When("Open");
    c->AddAnyStateTransition("Closed").When("Close");
    return c;
}

// Wires anim by hand, because nothing else in this scene does. AnimatedObject still closes its
// object when anim is null, but logs an error about it.
GameObject& Animated(const char* name) {
    GameObject& object = GameObject::Create(name);
    auto& animator = object.AddComponent<engine::Animator>();
    animator.SetController(OpenCloseController());
    object.AddComponent<AnimatedObject>().anim = &animator;
    return object;
}

// Runs inside LoadScene. The provider already holds the start state when the controller component
// is added, so the controller can align with it during the same load.
void BuildScene() {
    if (g_withProvider)
        GameObject::Create("GameStateProvider").AddComponent<GameStateProvider>().CurrentState = g_startState;
    g_scene->menu = &GameObject::Create("Menu");
    g_scene->overlay = &Animated("Overlay");
    g_scene->panel = &Animated("Panel");
    g_scene->shared = &GameObject::Create("Shared");
    // These three start inactive, so a later Shown result of true proves that the controller
    // activated them. Shared stays active from the start.
    for (auto* o : {&g_scene->menu, &g_scene->overlay, &g_scene->panel})
        (*o)->SetActive(false);

    auto& controller = GameObject::Create("Controller").AddComponent<GameStateObjectsController>();
    // The list is assigned after AddComponent returns, so aligning with the start state has to
    // happen later in the load than that. Win | Pause is one key of its own, not a pair of
    // alternatives.
    controller.AllLinks = {
        {GameState::Play, {g_scene->menu, g_scene->overlay, g_scene->shared}},
        {GameState::Pause, {g_scene->panel, g_scene->shared}},
        {GameState::Win | GameState::Pause, {g_scene->shared}},
    };
}

class GameStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetDebugBuild(true);
        g_scene = &scene;
        // The globals outlive a test, so each test starts again from a scene with a provider in
        // state None.
        g_withProvider = true;
        g_startState = GameState::None;
        // Registering does not build anything yet, which is why a test may still change
        // g_startState after SetUp.
        engine::Scenes::Register("GameStateTestScene", &BuildScene);
    }
    void TearDown() override { g_scene = nullptr; }

    void Change(GameState state) { GameStateProvider::Instance->ChangeGameState(state); }
    // An animated object that is still closing counts as shown, because it stays active until its
    // delay has run out.
    static bool Shown(const Ref<GameObject>& o) { return o->ActiveInHierarchy(); }
    // Dereferences the component, so it fits the overlay and the panel but not the plain menu and
    // shared objects.
    static engine::Animator& Anim(const Ref<GameObject>& o) { return *o->GetComponent<engine::Animator>(); }
    // The animator state after the frame that takes the triggers.
    std::string StateAfterAFrame(const Ref<GameObject>& o) {
        // This frame also moves time on, so it counts towards a running close delay.
        h.Step();
        return Anim(o).CurrentStateName();
    }
    GameStateObjectsController& Controller() { return *GameStateObjectsController::Instance; }

    // Declared before the harness, so it is destroyed after it and the handles outlive the world
    // they point into.
    Scene scene;
    engine::testing::Harness h;
};

} // namespace

// Repeats are not filtered: two Play calls give two entries. A combined state arrives as one
// value, not as two events.
TEST_F(GameStateTest, ChangeGameStateStoresAndAnnouncesEveryCall) {
    h.LoadScene("GameStateTestScene");
    std::vector<GameState> seen;
    const int id =
        Zanto::GameStateEvents::OnGameStateChange.Subscribe([&](GameState s) { seen.push_back(s); });
    Change(GameState::Play);
    Change(GameState::Play);
    Change(GameState::Win | GameState::Pause);
    // The listener captures the local vector by reference and must be gone before the test
    // returns.
    Zanto::GameStateEvents::OnGameStateChange.Unsubscribe(id);
    EXPECT_EQ(seen,
              (std::vector<GameState>{GameState::Play, GameState::Play, GameState::Win | GameState::Pause}));
    EXPECT_EQ(GameStateProvider::Instance->CurrentState, GameState::Win | GameState::Pause);
}

TEST_F(GameStateTest, ControllerAlignsWithTheCurrentStateBeforeItsFirstFrame) {
    g_startState = GameState::Play;
    h.LoadScene("GameStateTestScene");
    // No frame has run yet: activation comes with the load, while the animator takes its Open
    // trigger in the frame stepped below.
    EXPECT_TRUE(Shown(scene.menu));
    EXPECT_TRUE(Shown(scene.overlay));
    EXPECT_FALSE(Shown(scene.panel));
    EXPECT_EQ(StateAfterAFrame(scene.overlay), "Opened");
    EXPECT_EQ(Anim(scene.panel).CurrentStateName(), "Hidden");
    ASSERT_NE(Controller().CurrentLink(), nullptr);
    EXPECT_EQ(Controller().CurrentLink()->TargetState, GameState::Play);
}

TEST_F(GameStateTest, SwitchingLinksClosesAnimatedObjectsAfterTheDelayAndHidesOthersAtOnce) {
    g_startState = GameState::Play;
    h.LoadScene("GameStateTestScene");

    Change(GameState::Pause);
    EXPECT_FALSE(Shown(scene.menu));   // plain: at once
    EXPECT_TRUE(Shown(scene.overlay)); // animated: closing
    EXPECT_TRUE(Shown(scene.panel));
    EXPECT_TRUE(Shown(scene.shared)); // listed in both: left alone
    EXPECT_EQ(StateAfterAFrame(scene.overlay), "Closed");
    // Needs no step of its own, since the frame run for the overlay advanced the panel's animator
    // as well.
    EXPECT_EQ(Anim(scene.panel).CurrentStateName(), "Opened");

    // One frame plus 0.23 s is still inside the close delay; another 0.1 s, about 0.33 s in total,
    // is past it. A changed delay needs both numbers checked.
    h.StepSeconds(0.23);
    EXPECT_TRUE(Shown(scene.overlay));
    h.StepSeconds(0.1);
    EXPECT_FALSE(Shown(scene.overlay));
}

TEST_F(GameStateTest, AClosingObjectWaitsInScaledTime) {
    g_startState = GameState::Play;
    h.LoadScene("GameStateTestScene");
    Change(GameState::Pause);
    engine::Time::SetTimeScale(0.0f);
    // At scale 0 these two seconds add nothing to scaled time, so the close does not progress.
    // Back at scale 1, 0.4 s is enough to finish it.
    h.StepSeconds(2.0);
    EXPECT_TRUE(Shown(scene.overlay));
    engine::Time::SetTimeScale(1.0f);
    h.StepSeconds(0.4);
    EXPECT_FALSE(Shown(scene.overlay));
}

TEST_F(GameStateTest, ReturningBeforeTheCloseEndsKeepsTheObjectShown) {
    // Play -> Pause -> Play inside the close delay used to let the pending close hide the overlay.
    g_startState = GameState::Play;
    h.LoadScene("GameStateTestScene");
    Change(GameState::Pause);
    h.StepSeconds(0.1);
    EXPECT_EQ(Anim(scene.overlay).CurrentStateName(), "Closed");
    Change(GameState::Play);
    EXPECT_EQ(StateAfterAFrame(scene.overlay), "Opened");
    EXPECT_EQ(Anim(scene.panel).CurrentStateName(), "Closed");
    // A full second outlasts the delay of the first close, which must no longer hide the overlay.
    // The panel's own close began with the return to Play and does finish.
    h.StepSeconds(1.0);
    EXPECT_TRUE(Shown(scene.overlay));
    EXPECT_TRUE(Shown(scene.menu));
    EXPECT_FALSE(Shown(scene.panel));

    // A direct Open cancels a pending close too.
    auto* overlay = scene.overlay->GetComponent<AnimatedObject>();
    overlay->Close();
    h.StepSeconds(0.1);
    overlay->Open();
    h.StepSeconds(1.0);
    EXPECT_TRUE(Shown(scene.overlay));
}

TEST_F(GameStateTest, AnObjectDestroyedWhileClosingIsLeftAlone) {
    g_startState = GameState::Play;
    h.LoadScene("GameStateTestScene");
    Change(GameState::Pause);
    engine::Destroy(*scene.overlay);
    // Long enough for the pending close to come due after its object is gone.
    h.StepSeconds(1.0);
    EXPECT_EQ(scene.overlay, nullptr);
    EXPECT_FALSE(h.Logs().Contains(engine::LogLevel::Error, ""));
}

TEST_F(GameStateTest, TheSameStateAgainReshowsWhatSomethingElseHid) {
    g_startState = GameState::Play;
    h.LoadScene("GameStateTestScene");
    h.Step();
    // After the load the animator already rests in Opened. Moving it to Hidden means that reaching
    // Opened again takes a fresh Open trigger.
    Anim(scene.overlay).Play("Hidden");
    scene.overlay->SetActive(false);
    scene.menu->SetActive(false);
    Change(GameState::Play);
    EXPECT_TRUE(Shown(scene.overlay));
    EXPECT_TRUE(Shown(scene.menu));
    EXPECT_EQ(StateAfterAFrame(scene.overlay), "Opened"); // opened again
    EXPECT_EQ(Anim(scene.panel).CurrentStateName(), "Hidden");
}

TEST_F(GameStateTest, StatesMatchExactlyAndUnlinkedStatesChangeNothing) {
    g_startState = GameState::Play;
    h.LoadScene("GameStateTestScene");
    // Win is part of the Win | Pause key, yet that link does not match it, so the Play link and
    // its objects stay.
    Change(GameState::Win); // no link
    EXPECT_TRUE(Shown(scene.menu));
    EXPECT_EQ(Controller().CurrentLink()->TargetState, GameState::Play);

    Change(GameState::Win | GameState::Pause); // 24 matches only the link of 24, not Pause's
    EXPECT_FALSE(Shown(scene.menu));
    EXPECT_FALSE(Shown(scene.panel));
    EXPECT_EQ(Controller().CurrentLink()->TargetState, GameState::Win | GameState::Pause);
}

TEST_F(GameStateTest, TwoLinksOfOneStateApplyInOrderAndTheSecondBecomesCurrent) {
    h.LoadScene("GameStateTestScene");
    auto& controller = Controller();
    // The start state None has no link, so nothing is current while the list grows.
    controller.AllLinks.push_back({GameState::Play, {scene.panel}});
    Change(GameState::Play);
    // The first Play link showed menu and overlay; the second hid them again (at once for the plain menu).
    EXPECT_FALSE(Shown(scene.menu));
    EXPECT_TRUE(scene.overlay->GetComponent<AnimatedObject>()->IsClosing());
    EXPECT_TRUE(Shown(scene.panel));
    // Compares addresses: CurrentLink points at the entry inside AllLinks, not at a copy.
    EXPECT_EQ(controller.CurrentLink(), &controller.AllLinks.back());
    // Open and Close in one frame: the Close cleared the Open trigger, so only the close plays, and no
    // stale Open fires on a later frame.
    EXPECT_EQ(StateAfterAFrame(scene.overlay), "Closed");
    EXPECT_FALSE(Anim(scene.overlay).GetBool("Open"));
    EXPECT_EQ(StateAfterAFrame(scene.overlay), "Closed");
}

TEST_F(GameStateTest, AControllerWithoutAProviderStartsOnTheNoneState) {
    g_withProvider = false;
    h.LoadScene("GameStateTestScene");
    EXPECT_EQ(GameStateObjectsController::Instance.Get()->CurrentLink(), nullptr);
    EXPECT_FALSE(Shown(scene.menu));
    EXPECT_TRUE(h.Logs().Contains("no GameStateProvider"));
}

TEST_F(GameStateTest, TheCommandChangesTheStateOrReportsTheMissingProvider) {
    h.LoadScene("GameStateTestScene");
    auto& command = GameObject::Create("Button").AddComponent<Zanto::ChangeGameStateCommand>();
    command.TargetGameState = GameState::Pause;
    command.ChangeGameState();
    EXPECT_EQ(GameStateProvider::Instance->CurrentState, GameState::Pause);
    EXPECT_TRUE(Shown(scene.panel));

    // Removed at once, not at the end of the frame, so the next command already finds no provider.
    engine::DestroyImmediate(GameStateProvider::Instance->GetGameObject());
    command.ChangeGameState();
    EXPECT_TRUE(h.Logs().Contains("Missing reference of: GameStateProvider."));
}

TEST_F(GameStateTest, ADestroyedControllerStopsListening) {
    h.LoadScene("GameStateTestScene");
    // Taken while the controller is subscribed and compared as a difference, so other listeners do
    // not disturb the check.
    const int before = Zanto::GameStateEvents::OnGameStateChange.ListenerCount();
    engine::DestroyImmediate(GameStateObjectsController::Instance->GetGameObject());
    EXPECT_EQ(Zanto::GameStateEvents::OnGameStateChange.ListenerCount(), before - 1);
    Change(GameState::Play); // must not reach the destroyed controller
    EXPECT_FALSE(Shown(scene.menu));
}

TEST_F(GameStateTest, AnAnimatedObjectWithoutAnAnimatorStillClosesAndSaysWhatIsMissing) {
    g_startState = GameState::Play;
    h.LoadScene("GameStateTestScene");
    // Cleared after the load has opened the overlay, so the close is the step that runs without an
    // animator.
    scene.overlay->GetComponent<AnimatedObject>()->anim = nullptr;
    Change(GameState::Pause);
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "Missing reference of: AnimatedObject.anim."));
    h.StepSeconds(0.4);
    EXPECT_FALSE(Shown(scene.overlay));
}
