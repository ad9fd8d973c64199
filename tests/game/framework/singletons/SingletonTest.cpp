/*
 * Compares two kinds of singleton when they are duplicated, reloaded or destroyed. The test
 * components write their callbacks to a shared list, and the tests load small scenes and then read
 * that list, the log and the static Instance. A persistent duplicate loses its whole object
 * without an error, while a scene-bound duplicate logs an error and loses only the component.
 * Instance reads as null once its object is gone, which lets a later object take its place.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "game/framework/singletons/PersistentSingleton.h"
#include "game/framework/singletons/SceneSingleton.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::GameObject;
using engine::LogLevel;

namespace {

// Shared by all components below, so it shows both what ran and in which order; the fixture
// empties it before each test.
std::vector<std::string> g_calls;

// A persistent singleton whose start-up work can be counted per object and over the whole test.
struct Service : Zanto::PersistentSingleton<Service> {
    int startUps = 0;
    void Awake() override {
        PersistentSingleton::Awake();
        // The base step may have destroyed this object as a duplicate. It returns normally in that
        // case, so the derived step has to check before doing its own work.
        if (wasDestroyed) return;
        ++startUps;
        g_calls.push_back("Service.startUp");
    }
};

// Sits beside a singleton and shows by its wake-up whether the rest of the object was kept.
struct Sidecar : engine::Behaviour {
    void Awake() override { g_calls.push_back("Sidecar.Awake"); }
};

// Writes its callbacks under its tag, so calls to the first controller can be told from calls to a
// duplicate.
struct Controller : Zanto::SceneSingleton<Controller> {
    std::string tag;
    explicit Controller(std::string t) : tag(std::move(t)) {}
    void Awake() override {
        // For a duplicate the base step fails by throwing, so no check is needed here: the line
        // after it is simply not reached.
        SceneSingleton::Awake();
        g_calls.push_back(tag + ".startUp");
    }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void FixedUpdate() override { g_calls.push_back(tag + ".FixedUpdate"); }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void OnApplicationPause(bool) override { g_calls.push_back(tag + ".OnApplicationPause"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

int ErrorLines(engine::testing::Harness& h) {
    int n = 0;
    for (const auto& line : h.Logs().Lines())
        if (line.level == LogLevel::Error) ++n;
    return n;
}

int CountOf(const std::string& call) {
    return static_cast<int>(std::count(g_calls.begin(), g_calls.end(), call));
}

class Singletons : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    engine::testing::Harness h;
};

} // namespace

TEST_F(Singletons, PersistentServiceUnderAParentBecomesARootThatSurvivesSceneLoads) {
    engine::Scenes::Register("SingletonStart", [] {
        auto& holder = GameObject::Create("Holder");
        // Created below a parent on purpose: only a root object can be kept across scene loads, so
        // the singleton has to detach itself first.
        GameObject::Create("Service", &holder.GetTransform()).AddComponent<Service>();
    });
    engine::Scenes::Register("SingletonOther", [] {});
    h.LoadScene("SingletonStart");

    ASSERT_NE(Service::Instance, nullptr);
    EXPECT_EQ(Service::Instance->GetTransform().Parent(), nullptr);
    EXPECT_EQ(h.Logs().Count("Object was a child of something. Removed parenting hierarchy."), 1);
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Warning, "Object was a child of something."));

    h.LoadScene("SingletonOther");
    EXPECT_NE(Service::Instance, nullptr);
    // Sitting in the separate scene for kept objects is why the second load did not remove it.
    EXPECT_EQ(Service::Instance->GetGameObject().GetScene(), &h.GetWorld().DontDestroyOnLoadScene());
}

TEST_F(Singletons, TheWarningIsWrittenInReleaseBuildsToo) {
    // The debug flag is static, so its earlier value is saved and put back right after the wake-up
    // that needs it off.
    const bool debug = engine::Application::IsDebugBuild();
    engine::Application::SetDebugBuild(false);
    auto& holder = GameObject::Create("Holder");
    GameObject::Create("Service", &holder.GetTransform()).AddComponent<Service>();
    engine::Application::SetDebugBuild(debug);
    EXPECT_EQ(h.Logs().Count("Object was a child of something. Removed parenting hierarchy."), 1);
}

TEST_F(Singletons, LoadingTheStartSceneAgainKeepsOneServiceAndDropsTheDuplicateWhole) {
    engine::Scenes::Register("SingletonStartAgain", [] {
        auto& object = GameObject::Create("Services");
        object.AddComponent<Service>();
        object.AddComponent<Sidecar>();
    });
    h.LoadScene("SingletonStartAgain");
    // Kept as a plain pointer to check that the very same object is still registered after the
    // second load.
    Service* first = Service::Instance.Get();
    ASSERT_NE(first, nullptr);
    // Cleared between the loads, so the counts below cover only the duplicate's arrival.
    g_calls.clear();

    h.LoadScene("SingletonStartAgain");
    EXPECT_EQ(Service::Instance.Get(), first);
    EXPECT_EQ(first->startUps, 1);
    EXPECT_EQ(engine::FindObjectsOfType<Service>().size(), 1u);
    // The duplicate's object went at once, so its sibling component never woke and no start-up work ran.
    EXPECT_EQ(CountOf("Sidecar.Awake"), 0);
    EXPECT_EQ(CountOf("Service.startUp"), 0);
    // The one that remains came with the first load and stayed because it shares the kept object.
    EXPECT_EQ(engine::FindObjectsOfType<Sidecar>().size(), 1u);
    // Loading the start scene again is a normal event for a persistent service, so dropping the
    // duplicate must not log an error.
    EXPECT_EQ(ErrorLines(h), 0);
}

TEST_F(Singletons, ADuplicateSceneControllerFailsItsWakeStepAndGetsNoFurtherCalls) {
    engine::Scenes::Register("TwoControllers", [] {
        GameObject::Create("First").AddComponent<Controller>("first");
        auto& second = GameObject::Create("Second");
        second.AddComponent<Controller>("second");
        second.AddComponent<Sidecar>();
    });
    h.LoadScene("TwoControllers");
    ASSERT_NE(Controller::Instance, nullptr);
    EXPECT_EQ(Controller::Instance->tag, "first");
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Error, "An instance of this singleton already exists."));
    // The base step's failure ended the derived step.
    EXPECT_EQ(CountOf("second.startUp"), 0);

    // Without a pause there would be no OnApplicationPause to deliver, and its zero count would
    // prove nothing.
    h.GetWorld().RaisePause(true);
    h.Step(3);
    for (const char* step :
         {"OnEnable", "Start", "Update", "FixedUpdate", "LateUpdate", "OnApplicationPause"})
        EXPECT_EQ(CountOf(std::string("second.") + step), 0) << step;
    // The first controller did receive updates, so the zeros above mean the second was left out,
    // not that no frame ran.
    EXPECT_GT(CountOf("first.Update"), 0);
    // Only the component went; its object and the other component stay.
    auto* second = engine::FindObjectOfType<Sidecar>();
    // The duplicate is gone, so its object is reached through the other component on it.
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetGameObject().GetComponents<Controller>().size(), 0u);
    EXPECT_EQ(engine::FindObjectsOfType<Controller>().size(), 1u);
}

TEST_F(Singletons, TheNextScenesControllerRegistersAlthoughTheStaticStillPointsAtTheOldOne) {
    engine::Scenes::Register("ControllerA", [] { GameObject::Create("A").AddComponent<Controller>("a"); });
    engine::Scenes::Register("ControllerB", [] { GameObject::Create("B").AddComponent<Controller>("b"); });
    h.LoadScene("ControllerA");
    // Holds the old controller through a Ref, which compares equal to null once the object is
    // destroyed; a plain pointer would dangle.
    engine::Ref<Controller> old = Controller::Instance;
    h.LoadScene("ControllerB");
    EXPECT_EQ(old, nullptr);
    ASSERT_NE(Controller::Instance, nullptr);
    EXPECT_EQ(Controller::Instance->tag, "b");
    // The old controller already reads as null when the new one wakes, so it is not taken for a
    // duplicate.
    EXPECT_FALSE(h.Logs().Contains("already exists"));
}

TEST_F(Singletons, InstanceReadsAsNoneBeforeAnyWakeAndAfterItsObjectIsDestroyed) {
    // A type local to this test has its own static Instance, so no other test can have set it
    // before the first check.
    struct Lonely : Zanto::PersistentSingleton<Lonely> {};
    EXPECT_EQ(Lonely::Instance, nullptr);
    auto& object = GameObject::Create("Lonely");
    object.AddComponent<Lonely>();
    EXPECT_NE(Lonely::Instance, nullptr);
    // Destruction takes effect during the step, so Instance is read only after it.
    engine::Destroy(object);
    h.Step();
    EXPECT_EQ(Lonely::Instance, nullptr);
    // A later one takes its place.
    GameObject::Create("Lonely2").AddComponent<Lonely>();
    EXPECT_NE(Lonely::Instance, nullptr);
    EXPECT_EQ(Lonely::Instance->GetGameObject().Name(), "Lonely2");
}
