/*
 * Pins down when the engine calls a component's methods. Recorder components append their tag and
 * the method name to one global list, and the tests drive frames through the Harness and compare
 * that list with the expected order. Other tests cover destruction, errors thrown by components,
 * transforms under a new parent and object search. Tests that care only about later calls clear
 * the list midway.
 */
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/storage/ConfigError.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> g_calls;

struct Recorder : Behaviour {
    std::string tag;
    explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

struct Early : Recorder {
    // Lower values go first; Recorder declares no order of its own and so comes after.
    static constexpr int ExecutionOrder = -100;
    Early() : Recorder("early") {}
};

struct SelfDestroyer : Behaviour {
    // Destroys its object while the components of that object are still being woken, the hardest
    // moment for the engine's loop over them.
    void Awake() override { DestroyImmediate(GetGameObject()); }
};

struct Plain : Behaviour {};

class Lifecycle : public ::testing::Test {
protected:
    // The list is global and outlives each fixture, so whatever an earlier test recorded has to go
    // first.
    void SetUp() override { g_calls.clear(); }
    engine::testing::Harness h;
};

} // namespace

TEST_F(Lifecycle, SceneWakesByExecutionOrderThenStartsBeforeFirstUpdate) {
    Scenes::Register("LifecycleScene", [] {
        GameObject::Create("a").AddComponent<Recorder>("late");
        GameObject::Create("b").AddComponent<Early>();
    });
    h.LoadScene("LifecycleScene");
    // "late" was created first, so creation order alone would fail here. Awake and OnEnable run as
    // a pair for one component before the next one wakes, while Start and Update each go through
    // all components in turn.
    std::vector<std::string> expected{"early.Awake", "early.OnEnable", "late.Awake", "late.OnEnable",
                                      "early.Start", "late.Start",     "early.Update", "late.Update"};
    EXPECT_EQ(g_calls, expected);
}

TEST_F(Lifecycle, RuntimeComponentWakesAtOnceAndStartsBeforeNextUpdate) {
    auto& go = GameObject::Create("x");
    go.AddComponent<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    // Waking happened inside AddComponent, with no frame run; Start waits for this step and comes
    // just before the first Update.
    h.Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
}

TEST_F(Lifecycle, DestroyTakesEffectAtEndOfFrameAndRefsReadAsNone) {
    auto& go = GameObject::Create("x");
    auto& rec = go.AddComponent<Recorder>();
    Ref<Recorder> ref(rec);
    h.Step();
    // Only marks the object. The next Step skips its Update and removes it at the end, which is
    // why one Update is counted over two steps. After that, reach it through ref, which can tell
    // that it is gone.
    Destroy(go);
    EXPECT_TRUE(ref != nullptr); // still there until the frame ends
    h.Step();
    EXPECT_TRUE(ref == nullptr);
    EXPECT_THROW(ref->tag, MissingReference);
    // No Update after the destroy was asked for.
    auto updates = std::count(g_calls.begin(), g_calls.end(), "r.Update");
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(g_calls.back(), "r.OnDestroy");
}

TEST_F(Lifecycle, DestroyImmediateInsideOwnAwakeIsSafeAndSkipsSiblings) {
    Templates::Register("SelfDestroying", [](GameObject& root) {
        root.AddComponent<SelfDestroyer>();
        root.AddComponent<Recorder>("sibling");
    });
    GameObject* made = Instantiate("SelfDestroying");
    ASSERT_NE(made, nullptr);
    // Instantiate still returns a pointer to the destroyed object rather than null, so a caller
    // has to ask IsAlive.
    EXPECT_FALSE(made->IsAlive());
    h.Step(2);
    EXPECT_TRUE(std::find(g_calls.begin(), g_calls.end(), "sibling.Awake") == g_calls.end());
}

TEST_F(Lifecycle, DeactivationCallsOnDisableAndReactivationResumes) {
    auto& parent = GameObject::Create("parent");
    auto& child = GameObject::Create("child", &parent.GetTransform());
    child.AddComponent<Recorder>();
    h.Step();
    g_calls.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // A frame with the parent off must add nothing to the list. On reactivation the child gets
    // OnEnable again, but no second Awake or Start.
    h.Step();
    parent.SetActive(true);
    h.Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable", "r.OnEnable", "r.Update"}));
}

TEST_F(Lifecycle, InactiveObjectWakesWhenFirstActivated) {
    auto& go = GameObject::Create("x");
    // Switched off before the component is added, so AddComponent finds an inactive object and
    // leaves Awake for the first activation.
    go.SetActive(false);
    go.AddComponent<Recorder>();
    EXPECT_TRUE(g_calls.empty());
    go.SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(Lifecycle, ExceptionInLifecycleIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject::Create("t").AddComponent<Thrower>();
    GameObject::Create("r").AddComponent<Recorder>();
    h.Step(2);
    // Two log entries for two frames: a component that throws is not switched off and gets its
    // Update again in the next frame.
    EXPECT_EQ(h.Logs().Count("boom"), 2);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.Update"), 2);
}

TEST_F(Lifecycle, ReparentKeepsWorldPosition) {
    auto& a = GameObject::Create("a");
    a.GetTransform().SetPosition({10, 0, 0});
    a.GetTransform().SetLocalScale({2, 2, 2});
    auto& b = GameObject::Create("b");
    b.GetTransform().SetPosition({12, 4, 0});
    // Keeps the world place by working out new local values: with the parent at x = 10 and scale
    // 2, world x 12 becomes (12 - 10) / 2 = 1.
    b.GetTransform().SetParent(&a.GetTransform());
    EXPECT_NEAR(b.GetTransform().Position().x, 12.0f, 1e-5);
    EXPECT_NEAR(b.GetTransform().Position().y, 4.0f, 1e-5);
    EXPECT_NEAR(b.GetTransform().LocalPosition().x, 1.0f, 1e-5);
    EXPECT_EQ(a.GetTransform().ChildCount(), 1);
    b.GetTransform().SetParent(nullptr);
    EXPECT_EQ(a.GetTransform().ChildCount(), 0);
    EXPECT_NEAR(b.GetTransform().Position().x, 12.0f, 1e-5);
}

TEST_F(Lifecycle, EulerAnglesRoundTrip) {
    // Angles are in degrees and come back from 0 upwards, so 270 must not return as -90. The x
    // angles stay well away from 90, where different angle triples give the same rotation.
    for (glm::vec3 e : {glm::vec3(0, 90, 0), glm::vec3(30, 45, 10), glm::vec3(0, 0, 270)}) {
        glm::vec3 back = Transform::EulerFromQuat(Transform::QuatFromEuler(e));
        EXPECT_NEAR(back.x, e.x, 1e-3);
        EXPECT_NEAR(back.y, e.y, 1e-3);
        EXPECT_NEAR(back.z, e.z, 1e-3);
    }
}

TEST_F(Lifecycle, FindObjectsOfTypeSkipsInactiveUnlessAsked) {
    GameObject::Create("a").AddComponent<Plain>();
    auto& b = GameObject::Create("b");
    b.AddComponent<Plain>();
    b.SetActive(false);
    EXPECT_EQ(FindObjectsOfType<Plain>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Plain>(true).size(), 2u);
}

TEST_F(Lifecycle, BrokenConfigurationIsLoggedAndRecordedAsFatal) {
    struct BadConfig : Behaviour {
        void Awake() override { throw ConfigError("assets/GameMode.json", "levelsContainer", "is missing"); }
    };
    GameObject::Create("bad").AddComponent<BadConfig>();
    // AddComponent wakes the component at once, so the error is caught and recorded without a
    // Step. The text joins the file, the field and the problem.
    EXPECT_EQ(h.GetWorld().FatalError(), "assets/GameMode.json: levelsContainer: is missing");
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Error, "levelsContainer"));
}

TEST_F(Lifecycle, ResetDisablesAndDestroysEveryObjectIncludingSurvivors) {
    GameObject::Create("scene").AddComponent<Recorder>("a");
    auto& keeper = GameObject::Create("keeper");
    keeper.AddComponent<Recorder>("b");
    DontDestroyOnLoad(keeper);
    g_calls.clear();
    World::Reset();
    // DontDestroyOnLoad protects an object from scene changes, not from Reset. Each object is
    // disabled and destroyed before the next one's turn, and OnDisable runs although no frame ever
    // called Start.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy"}));
}
