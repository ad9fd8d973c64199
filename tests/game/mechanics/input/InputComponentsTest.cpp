/*
 * Checks how pointer input is read as swipes, joystick and swerve values, and how it touches or
 * drags objects in a scene. The base fixture registers a scene with a camera, an InputController
 * and a Poll, and derived fixtures add their objects through the build hook. Tests queue pointer
 * moves on the injector, then step the harness by the pending frames so that the moves take
 * effect. The build hook has to be set before Load, while controller and poll can be used only
 * after it.
 */
#include "game/mechanics/input/CastInputController.h"
#include "game/mechanics/input/DragInputController.h"
#include "game/mechanics/input/ITouchable.h"
#include "game/mechanics/input/InputController.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/InputInjection.h"
#include "game/framework/gamestate/GameStateProvider.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace input_test {

using Zanto::GameState;
using Zanto::MultiInput::InputController;
using Zanto::MultiInput::SwipeDirection;

// The expected values depend on this size: a move of 100 is a tenth of the width, and (500, 1000)
// is the centre.
constexpr int kScreenWidth = 1000;
constexpr int kScreenHeight = 2000;

// Calls a reader once a frame, as game code would.
struct Poll : engine::Behaviour {
    std::function<void()> read;
    void Update() override {
        // Tests without a per-frame reader leave this empty, and calling an empty std::function
        // would throw.
        if (read) read();
    }
};

// Counts its touches. Setting state to false takes the object out of the choice while its collider
// can still be hit.
struct Touchable : engine::Behaviour, Zanto::ITouchable {
    bool state = true;
    int touches = 0;
    bool State() const override { return state; }
    void SetState(bool s) override { state = s; }
    void Touched(glm::vec2) override { ++touches; }
    void UpdateState() override { state = true; }
};

// Records the order of the drag calls and moves to the position it is given, so a test can read
// the effect of a drag from the transform.
struct Draggable : engine::Behaviour, Zanto::DragInput::IDraggable {
    std::vector<std::string> calls;
    void OnDragStart() override { calls.push_back("start"); }
    void OnDrag() override { calls.push_back("drag"); }
    void OnDragEnded() override { calls.push_back("ended"); }
    void UpdatePosition(glm::vec3 p) override { GetTransform().SetPosition(p); }
};

class MultiInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetDebugBuild(true);
        // The screen size is global, so it is remembered here and restored in TearDown.
        previousWidth = engine::Screen::Width();
        previousHeight = engine::Screen::Height();
        engine::Screen::SetSize(kScreenWidth, kScreenHeight);
        states = &engine::GameObject::Create("GameStateProvider").AddComponent<Zanto::GameStateProvider>();
        // The cast tests allow touches in Play, so that is the state to begin with; tests that
        // need another one change it themselves.
        states->CurrentState = GameState::Play;
        engine::Scenes::Register("TestInputScene", [this] {
            auto& cameraObject = engine::GameObject::Create("Camera");
            cameraObject.SetTag("MainCamera");
            cameraObject.GetTransform().SetPosition({0, 0, -10});
            cameraObject.AddComponent<engine::Camera>();
            controller = &engine::GameObject::Create("Input").AddComponent<InputController>();
            poll = &controller->GetGameObject().AddComponent<Poll>();
            // Runs last, when the camera and the controller already exist.
            if (build) build();
        });
    }
    void TearDown() override { engine::Screen::SetSize(previousWidth, previousHeight); }

    void Load() { h.LoadScene("TestInputScene"); }

    engine::testing::Harness h;
    engine::testing::InputInjector input;
    Zanto::GameStateProvider* states = nullptr;
    InputController* controller = nullptr;
    Poll* poll = nullptr;
    std::function<void()> build;
    int previousWidth = 0, previousHeight = 0;
};

TEST_F(MultiInputTest, SwipesAreReadByDistanceAndAngle) {
    struct Case {
        glm::vec2 move;
        bool diagonals;
        SwipeDirection expected;
        bool tap;
    };
    // With a distance of 50, (30, 30) is about 42 long and counts as a tap. (60, 60) lies at 45
    // degrees, so it is UpRight with diagonals and Up without them, while (-70, 5) is only about 4
    // degrees off the horizontal and stays Left.
    const std::vector<Case> cases{
        {{60, 10}, false, SwipeDirection::Right, false},     {{30, 30}, true, SwipeDirection::None, true},
        {{60, 60}, true, SwipeDirection::UpRight, false},    {{60, 60}, false, SwipeDirection::Up, false},
        {{-60, -60}, true, SwipeDirection::DownLeft, false}, {{-70, 5}, true, SwipeDirection::Left, false},
    };
    Load();
    std::vector<SwipeDirection> raised;
    controller->onSwipe.Subscribe([&](SwipeDirection d) { raised.push_back(d); });
    controller->dragDistance = 50;
    controller->diagonalMargin = 10;
    for (const Case& c : cases) {
        controller->allowDiagonals = c.diagonals;
        raised.clear();
        h.Logs().Clear();
        SwipeDirection last = SwipeDirection::None;
        // A swipe is reported for a moment and other frames give None, so the last real direction
        // is kept. The reader refers to a local of this pass and must be replaced before the next
        // pass steps.
        poll->read = [&] {
            if (SwipeDirection d = controller->SwipeInput(); d != SwipeDirection::None) last = d;
        };
        input.Drag({400, 400}, glm::vec2(400, 400) + c.move, 3);
        h.Step(input.FramesPending());
        EXPECT_EQ(last, c.expected) << c.move.x << "," << c.move.y;
        // A tap raises no swipe event, and a swipe raises exactly one however many frames the drag
        // took.
        EXPECT_EQ(raised.size(), c.tap ? 0u : 1u);
        EXPECT_EQ(h.Logs().Count("Tap"), c.tap ? 1 : 0);
    }
}

TEST_F(MultiInputTest, TheJoystickIsClampedToItsRadiusAndEasesTowardTheInput) {
    Load();
    poll->read = [&] { controller->JoystickInput(); };
    // A move of 1000 units, far beyond the joystick's radius, so the raw value stops at 1.
    input.Press({100, 100}).MoveTo({1100, 100});
    h.Step(input.FramesPending());
    EXPECT_NEAR(controller->RawInput().x, 1.0f, 1e-5f);
    EXPECT_NEAR(controller->RawInput().y, 0.0f, 1e-5f);
    // The eased value lags behind: the raw input is already 1 while this one has barely started.
    EXPECT_LT(controller->Horizontal(), 0.2f);
    h.StepSeconds(4.0);
    EXPECT_NEAR(controller->Horizontal(), 1.0f, 0.02f);

    // This is 250 units from the press point and reads 0.5, so full deflection takes 500.
    input.MoveTo({350, 100});
    h.Step(input.FramesPending());
    EXPECT_NEAR(controller->RawInput().x, 0.5f, 1e-5f);
    input.Release();
    h.Step(input.FramesPending());
    // On release the raw input drops to zero at once, without easing.
    EXPECT_EQ(controller->RawInput(), glm::vec2(0.0f));
    EXPECT_FALSE(controller->pressed);
}

TEST_F(MultiInputTest, SwerveAddsTheMoveAcrossTheScreenWidthWithinItsBoundsAndKeepsIt) {
    Load();
    controller->swerveBounds = {-1, 1};
    controller->sensitivity = 2;
    int ended = 0;
    controller->onSwerveEnded.Subscribe([&] { ++ended; });
    poll->read = [&] { controller->SwerveInput(); };
    // A tenth of the screen width times a sensitivity of 2 gives 0.2. The move to 1500 would give
    // 2 and is held at the upper bound of 1.
    input.Drag({500, 500}, {600, 500}, 4, false);
    h.Step(input.FramesPending());
    EXPECT_NEAR(controller->swerveValue, 0.2f, 1e-5f);
    input.MoveTo({1500, 500});
    h.Step(input.FramesPending());
    EXPECT_FLOAT_EQ(controller->swerveValue, 1.0f);
    input.Release();
    // Two extra frames after the release show that the value is kept and that the end is raised
    // just once.
    h.Step(input.FramesPending() + 2);
    EXPECT_FLOAT_EQ(controller->swerveValue, 1.0f);
    EXPECT_EQ(ended, 1);
}

TEST_F(MultiInputTest, GetInputPicksTheReaderByKind) {
    Load();
    input.Press({10, 10});
    h.Step(input.FramesPending());
    // The same fresh press reads as both tap and hold, and as no swipe because the pointer has not
    // moved.
    EXPECT_TRUE(controller->GetInput<bool>(Zanto::MultiInput::InputType::Tap));
    EXPECT_TRUE(controller->GetInput<bool>(Zanto::MultiInput::InputType::Hold));
    EXPECT_EQ(controller->GetInput<SwipeDirection>(Zanto::MultiInput::InputType::Swipe),
              SwipeDirection::None);
    // A number cast to the enum checks that a kind without a reader gives false.
    EXPECT_FALSE(controller->GetInput<bool>(static_cast<Zanto::MultiInput::InputType>(9)));
}

// Two touchables under the pointer: Far sits nearer the pointer in x and y but deeper.
class CastTest : public MultiInputTest {
protected:
    void SetUp() override {
        // The base fixture comes first; its scene reads build only when Load runs, so setting the
        // hook afterwards is in time.
        MultiInputTest::SetUp();
        build = [this] {
            auto& castObject = engine::GameObject::Create("Cast");
            cast = &castObject.AddComponent<Zanto::CastInputController>();
            // Wide enough in x and y to hit both colliders at once, so the choice between them is
            // left to the controller.
            cast->castSizeVector = {3, 3, 0.1f};
            cast->GameStatesThatAllowTouch = GameState::Play;
            // Seen from the camera at z = -10, Far is 18 deep and 0.3 off centre, Near 10 deep and
            // 1.5 off centre. Choosing by depth would therefore pick Near.
            far = &MakeTouchable("Far", {0.3f, 0, 8});
            near = &MakeTouchable("Near", {-1.5f, 0, 0});
        };
    }
    Touchable& MakeTouchable(const char* name, glm::vec3 at) {
        auto& object = engine::GameObject::Create(name);
        object.GetTransform().SetPosition(at);
        object.AddComponent<engine::BoxCollider>();
        return object.AddComponent<Touchable>();
    }
    void TapCentre() {
        input.Tap({kScreenWidth / 2.0f, kScreenHeight / 2.0f});
        h.Step(input.FramesPending());
    }
    Zanto::CastInputController* cast = nullptr;
    Touchable* far = nullptr;
    Touchable* near = nullptr;
};

TEST_F(CastTest, TheTouchableNearestInXAndYIsTouchedWhateverItsDepth) {
    Load();
    TapCentre();
    EXPECT_EQ(far->touches, 1);
    EXPECT_EQ(near->touches, 0);
    EXPECT_TRUE(h.Logs().Contains("Hits detected amount: 2"));

    // Both are still hit, but a touchable with a false state is passed over, so the choice moves
    // on to Near.
    far->state = false;
    TapCentre();
    EXPECT_EQ(near->touches, 1);
    near->state = false;
    TapCentre();
    EXPECT_TRUE(h.Logs().Contains("No touchable objects were hit."));
}

TEST_F(CastTest, NothingIsTouchedOutsideTheAllowedStates) {
    Load();
    // Play | Pause shares a flag with the allowed states and is refused all the same, so one
    // matching flag is not enough.
    for (GameState state : {GameState::Pause, GameState::Grid, GameState::Play | GameState::Pause}) {
        states->ChangeGameState(state);
        TapCentre();
        EXPECT_EQ(far->touches + near->touches, 0) << static_cast<int>(state);
    }
    // The same tap works again in Play, which shows that the zero counts came from the state and
    // not from a missed hit.
    states->ChangeGameState(GameState::Play);
    TapCentre();
    EXPECT_EQ(far->touches, 1);
}

class DragTest : public MultiInputTest {
protected:
    void SetUp() override {
        MultiInputTest::SetUp();
        build = [this] {
            dragger =
                &engine::GameObject::Create("Dragger").AddComponent<Zanto::DragInput::DragInputController>();
            auto& object = engine::GameObject::Create("Piece");
            object.AddComponent<engine::BoxCollider>();
            piece = &object.AddComponent<Draggable>();
        };
    }
    Zanto::DragInput::DragInputController* dragger = nullptr;
    Draggable* piece = nullptr;
};

TEST_F(DragTest, AReleaseInADisallowedStateStillEndsTheDrag) {
    Load();
    // The piece sits at the origin under the screen centre, so the press picks it up and the move
    // then pulls it to the right.
    input.Press({500, 1000}).MoveTo({600, 1000});
    h.Step(input.FramesPending());
    ASSERT_TRUE(dragger->holdingSomething);
    EXPECT_GT(piece->GetTransform().Position().x, 0.1f);
    // The state changes while the piece is held. If the release were ignored here, the piece would
    // stay attached to the pointer.
    states->ChangeGameState(GameState::Pause);
    input.Release();
    h.Step(input.FramesPending());
    EXPECT_FALSE(dragger->holdingSomething);
    ASSERT_FALSE(piece->calls.empty());
    // Only the first and last calls are fixed; the number of drag calls between them depends on
    // the frames.
    EXPECT_EQ(piece->calls.front(), "start");
    EXPECT_EQ(piece->calls.back(), "ended");
}

TEST_F(DragTest, AnObjectDestroyedWhileHeldEndsTheDragQuietly) {
    Load();
    input.Press({500, 1000});
    h.Step(input.FramesPending());
    ASSERT_TRUE(dragger->holdingSomething);
    // From here on piece points to a destroyed object, so the checks below look at the controller
    // alone.
    engine::Destroy(piece->GetGameObject());
    // Messages from before the destruction must not count in the error check at the end.
    h.Logs().Clear();
    input.MoveTo({600, 1000});
    // The pointer stays down and moves on, with three more frames for the controller to notice
    // that the object is gone.
    h.Step(input.FramesPending() + 3);
    EXPECT_FALSE(dragger->holdingSomething);
    EXPECT_FALSE(h.Logs().Contains(engine::LogLevel::Error, ""));
}

} // namespace input_test
