/*
 * Checks scene components that rotate a model, tilt a moving object, switch groups of objects,
 * recolour particles and report the progress of a nav agent. Each test builds its own objects
 * under the fixture's harness, steps simulated time and then compares transforms, active flags,
 * logs or callback counts. Screen size, time scale and random source are global, so a test that
 * changes one puts it back before it ends.
 */
#include "game/mechanics/helpers/MovementReactor.h"
#include "game/mechanics/helpers/ObjectsGroupState.h"
#include "game/mechanics/helpers/ParticleColorAdapter.h"
#include "game/mechanics/helpers/RotatingModel.h"
#include "game/mechanics/helpers/TrackableNavAgent.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandomSource.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "engine/testing/InputInjection.h"
#include "engine/time/Time.h"
#include "game/mechanics/input/InputController.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace scene_helpers_test {

using NavAgentCallbackSystem::NavAgentExtensions;
using NavAgentCallbackSystem::TrackableNavAgent;

class SceneHelpersTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Application::SetDebugBuild(true); }
    engine::testing::Harness h;
};

TEST_F(SceneHelpersTest, DraggingTurnsOnlyTheChosenAxisAndAnIdleModelSpinsTwentyDegreesASecond) {
    // Kept so that the real size can be restored at the end; the drag below counts on a width of
    // 1000.
    const int width = engine::Screen::Width(), height = engine::Screen::Height();
    engine::Screen::SetSize(1000, 2000);
    auto& cameraObject = engine::GameObject::Create("Camera");
    cameraObject.SetTag("MainCamera");
    // The model stays at the origin in front of this camera, so a pointer starting at the screen
    // centre, (500, 1000), lands on its collider.
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<engine::Camera>();
    auto& input = engine::GameObject::Create("Input").AddComponent<Zanto::MultiInput::InputController>();
    // The drag covers 50 of 1000 units of width, and 0.05 * 1000 gives the 50 degrees expected
    // below. The bounds are wide enough not to clamp that.
    input.sensitivity = 1000.0f;
    input.swerveBounds = {-1000.0f, 1000.0f};
    auto& modelObject = engine::GameObject::Create("Model");
    modelObject.AddComponent<engine::BoxCollider>().SetSize({2, 2, 2});
    // A tilt on x that the drag must leave alone, since only Y is chosen.
    modelObject.GetTransform().SetLocalEulerAngles({30, 0, 0});
    auto& model = modelObject.AddComponent<RotatingModel>();
    model.rotationDirection = RotatingModel::RotationDirection::Y;
    h.Step();

    engine::testing::InputInjector pointer;
    // The last argument keeps the pointer down after the move, so the turn is measured while the
    // drag is still on; Release ends it below.
    pointer.Drag({500, 1000}, {550, 1000}, 5, false);
    h.Step(pointer.FramesPending());
    const glm::vec3 turned = modelObject.GetTransform().LocalEulerAngles();
    EXPECT_NEAR(turned.x, 30.0f, 1e-3f);
    EXPECT_NEAR(turned.y, 50.0f, 1e-2f);
    EXPECT_NEAR(turned.z, 0.0f, 1e-3f);
    pointer.Release();
    h.Step(pointer.FramesPending());
    EXPECT_FALSE(model.swerving);

    modelObject.GetTransform().SetLocalEulerAngles({0, 0, 0});
    model.rotateAlone = true;
    // Two seconds at twenty degrees a second make 40, with half a degree allowed for frame steps.
    h.StepSeconds(2.0, 0.02);
    EXPECT_NEAR(modelObject.GetTransform().LocalEulerAngles().y, 40.0f, 0.5f);
    engine::Screen::SetSize(width, height);
}

TEST_F(SceneHelpersTest, MovementTiltStaysWithinLimitsAndFiniteWhilePaused) {
    auto& object = engine::GameObject::Create("Mover");
    object.GetTransform().SetPosition({100, 50, 0});
    auto& reactor = object.AddComponent<MovementReactor>();
    // The two limits differ, so a mix-up of the axes would show as z going beyond 10.
    reactor.xMaxRotation = 20;
    reactor.zMaxRotation = 10;
    reactor.rotationDuration = 0.1f;
    h.StepSeconds(0.05);
    // The first frame sees the jump from the origin, a huge speed, clamped to the limits.
    const glm::vec3 first = object.GetTransform().LocalEulerAngles();
    EXPECT_GT(first.x, 1.0f);
    EXPECT_LE(first.x, 20.0f + 1e-3f);
    EXPECT_LE(first.z, 10.0f + 1e-3f);

    // With time stopped a frame lasts zero seconds, and a speed worked out as distance over time
    // would not be finite. One such value in the rotation would spoil the angles checked below.
    engine::Time::SetTimeScale(0.0f);
    h.Step(3);
    // Whatever tilt the paused frames left behind plays out once time runs again.
    reactor.SetEnabled(false);
    engine::Time::SetTimeScale(1.0f);
    h.StepSeconds(0.2);
    const glm::vec3 after = object.GetTransform().LocalEulerAngles();
    EXPECT_TRUE(std::isfinite(after.x) && std::isfinite(after.y) && std::isfinite(after.z));
    reactor.SetEnabled(true);

    // Switching off this way levels the object again. Half a second leaves ample room for a
    // rotationDuration of 0.1.
    reactor.SetIsEnabled(false);
    h.StepSeconds(0.5);
    EXPECT_NEAR(glm::length(object.GetTransform().LocalEulerAngles()), 0.0f, 1e-2f);
}

TEST_F(SceneHelpersTest, AGroupChangesObjectByObjectAndSkipsAMissingOneWithAWarning) {
    auto& first = engine::GameObject::Create("First");
    auto& middle = engine::GameObject::Create("Middle");
    auto& third = engine::GameObject::Create("Third");
    auto& groupObject = engine::GameObject::Create("Group");
    // The object is inactive while the component is added and configured, so startEnabled and the
    // target list are in place when activation applies them.
    groupObject.SetActive(false);
    auto& group = groupObject.AddComponent<ObjectsGroupState>();
    group.targetObjects = {&first, &middle, &third};
    group.startEnabled = false;
    group.hasDelayBetweenObjects = true;
    group.delayBetweenObjects = 1.0f;
    groupObject.SetActive(true);
    EXPECT_FALSE(first.ActiveSelf());
    // Its entry stays in targetObjects as an empty reference, which the change below has to skip.
    engine::Destroy(middle);
    h.Step();

    std::vector<std::string> events;
    group.OnStateChangeStarted.Subscribe([&] { events.push_back("started"); });
    group.OnStateChangeFinished.Subscribe(
        [&](bool s) { events.push_back(s ? "finished on" : "finished off"); });
    // First is switched before the call returns; the later objects follow as time is stepped.
    group.ChangeObjectsState(true).Forget();
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_FALSE(third.ActiveSelf());
    // A single delay of one second separates First from Third. Had the missing Middle cost a delay
    // too, Third would still be off here.
    h.StepSeconds(1.01);
    EXPECT_TRUE(third.ActiveSelf());
    EXPECT_EQ(events.size(), 1u);
    // The delay also follows the last object, so the finish comes about two seconds after the
    // start and not together with Third.
    h.StepSeconds(1.0);
    const std::vector<std::string> expected{"started", "finished on"};
    EXPECT_EQ(events, expected);
    // One warning only, because Middle still existed when the group switched its objects off at
    // activation.
    EXPECT_EQ(h.Logs().Count("There was a empty reference on TargetObjects array."), 1);
}

TEST_F(SceneHelpersTest, ParticleColoursAndMaterialsChangeAndOneRandomVariantShows) {
    auto& object = engine::GameObject::Create("Effect");
    auto& system = object.AddComponent<engine::ParticleSystem>();
    auto& adapter = object.AddComponent<ParticleColorAdapter>();
    std::vector<engine::GameObject*> variants;
    for (int i = 0; i < 3; ++i) {
        variants.push_back(&engine::GameObject::Create("Variant"));
        adapter.randomObjs.emplace_back(variants.back());
    }
    // The same system goes into both lists, so the colour and the material can be read back from
    // one object.
    adapter.ps = {&system};
    adapter.psRenderers = {&system};
    adapter.random = true;
    // The scripted 1 picks the variant at index 1, so the second of the three must be the one left
    // active.
    engine::Random::SetSource(
        std::make_unique<engine::ScriptedRandomSource>(std::initializer_list<double>{1}));
    auto material = engine::Material::Create("Glow");
    adapter.ChangeColor(engine::Color::Red(), material);
    engine::Random::ResetSource();
    EXPECT_EQ(system.StartColor(), engine::Color::Red());
    EXPECT_EQ(system.SharedMaterial(), material);
    EXPECT_FALSE(variants[0]->ActiveSelf());
    EXPECT_TRUE(variants[1]->ActiveSelf());
    EXPECT_FALSE(variants[2]->ActiveSelf());
}

TEST_F(SceneHelpersTest, NavCallbacksFireOnceEach) {
    auto& object = engine::GameObject::Create("Walker");
    auto& navAgent = object.AddComponent<engine::NavMeshAgent>();
    navAgent.SetSpeed(10.0f);
    auto& walker = object.AddComponent<TrackableNavAgent>();
    h.Step();
    int starts = 0, changes = 0, completes = 0;
    auto countCompletes = [&] { ++completes; };

    ASSERT_TRUE(walker.SetDestination({5, 0, 0}, false));
    // OnPathStart hands the walker back, which lets the next registration be wrapped around it.
    NavAgentExtensions::OnPathChanged(NavAgentExtensions::OnPathStart(walker, [&] { ++starts; }),
                                      [&] { ++changes; });
    NavAgentExtensions::OnPathComplete(walker, countCompletes);
    h.Step(3);
    EXPECT_EQ(starts, 1);
    // Two new destinations but one call: a callback is used up when it fires and has to be
    // attached again to hear of the next change.
    walker.SetDestination({10, 0, 0}, false);
    walker.SetDestination({8, 0, 0}, false);
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(
        h.StepUntil([&] { return walker.status == NavAgentCallbackSystem::NavAgentStatus::PATH_FINISHED; }));
    EXPECT_EQ(completes, 1);

    // Not attached again: the next trip completes silently.
    walker.SetDestination({0, 0, 0}, false);
    ASSERT_TRUE(
        h.StepUntil([&] { return walker.status == NavAgentCallbackSystem::NavAgentStatus::PATH_FINISHED; }));
    EXPECT_EQ(completes, 1);

    NavAgentExtensions::OnPathComplete(walker, countCompletes);
    // With true the new trip drops callbacks attached earlier, so the one added just above never
    // fires. The earlier trips pass false and keep theirs.
    walker.SetDestination({3, 0, 0}, true);
    ASSERT_TRUE(
        h.StepUntil([&] { return walker.status == NavAgentCallbackSystem::NavAgentStatus::PATH_FINISHED; }));
    EXPECT_EQ(completes, 1);
}

} // namespace scene_helpers_test
