/*
 * Follows single and additive scene loads through the manager and checks the order of scene
 * wake-ups and manager events. Probes in the registered scenes and a listener on the manager write
 * to one shared list, so a single comparison shows which came first. A single load reports during
 * the call, before the scene wakes; an additive load reports after its scene has woken. Requests
 * that cannot be met must leave the current scene, the last scene and the list unchanged.
 */
#include "game/framework/scenemanagement/SceneAppManager.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "game/framework/scenemanagement/AutoLoadScene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::GameObject;
using engine::SceneManager;
using Zanto::SceneAppManager;
using Zanto::SceneData;

namespace {

// Lives at file level, so it outlasts each fixture and SetUp has to empty it.
std::vector<std::string> g_calls;

// Puts the moment a scene's object wakes into the list, under the scene's name.
struct WakeProbe : engine::Behaviour {
    void Awake() override { g_calls.push_back("Awake " + GetGameObject().Name()); }
};

std::shared_ptr<const SceneData> Named(const std::string& name) {
    auto data = std::make_shared<SceneData>();
    data->Name = name;
    return data;
}

bool Loaded(const std::string& name) {
    return SceneManager::GetSceneByName(name) != nullptr;
}

// A lookup by name cannot reveal that a scene was loaded twice, so this walks all loaded scenes
// and counts the matches.
int LoadedCount(const std::string& name) {
    int n = 0;
    for (int i = 0; i < SceneManager::SceneCount(); ++i)
        if (SceneManager::GetSceneAt(i)->name == name) ++n;
    return n;
}

class SceneLoading : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        for (const char* name : {"SamX", "SamA", "SamB"})
            engine::Scenes::Register(name, [name] { GameObject::Create(name).AddComponent<WakeProbe>(); });
        manager = &GameObject::Create("SceneAppManager").AddComponent<SceneAppManager>();
        // The listener accepts a null scene and writes "none", so such an event would show up as a
        // wrong entry instead of crashing.
        manager->OnNewSceneLoaded.Subscribe([](const SceneAppManager::SceneRef& scene) {
            g_calls.push_back("event " + (scene ? scene->Name : std::string("none")));
        });
    }
    engine::testing::Harness h;
    SceneAppManager* manager = nullptr;
};

} // namespace

TEST_F(SceneLoading, LoadSingleReportsAtOnceBeforeTheNewSceneWakes) {
    auto x = Named("SamX");
    manager->LoadSingle(x);
    // The manager's fields and the event change inside the call, while the scene is built only in
    // the step that follows.
    EXPECT_EQ(manager->CurrentScene, x);
    EXPECT_EQ(manager->LastScene, nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"event SamX"}));
    h.Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"event SamX", "Awake SamX"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "SamX");

    auto a = Named("SamA");
    manager->LoadSingle(a);
    // The former current scene moves to LastScene at the second request, before SamX has been
    // unloaded.
    EXPECT_EQ(manager->LastScene, x);
    EXPECT_EQ(manager->CurrentScene, a);
    h.Step();
    EXPECT_FALSE(Loaded("SamX"));
    EXPECT_NE(SceneAppManager::Instance, nullptr); // the manager survives its own loads
}

TEST_F(SceneLoading, AdditiveLoadWithNoCurrentSceneLoadsAndActivatesAndUnloadsNothing) {
    auto a = Named("SamA");
    // Taken before the request, so a count of exactly one more proves that the scene already
    // present stayed.
    const int before = SceneManager::SceneCount();
    manager->LoadAdditive(a);
    EXPECT_TRUE(g_calls.empty()); // reported when the load has finished
    EXPECT_EQ(manager->CurrentScene, nullptr);
    h.Step(3);
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "SamA");
    EXPECT_EQ(SceneManager::SceneCount(), before + 1);
    EXPECT_EQ(manager->CurrentScene, a);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Awake SamA", "event SamA"}));
}

TEST_F(SceneLoading, AdditiveLoadReplacesThePreviousScene) {
    auto x = Named("SamX");
    auto a = Named("SamA");
    manager->LoadSingle(x);
    h.Step();
    manager->LoadAdditive(a);
    // LastScene is set when the request is made, unlike CurrentScene, which waits for an additive
    // load to finish.
    EXPECT_EQ(manager->LastScene, x);
    h.Step(4);
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "SamA");
    EXPECT_FALSE(Loaded("SamX"));
    EXPECT_EQ(manager->CurrentScene, a);
    EXPECT_EQ(manager->LastScene, x);
}

TEST_F(SceneLoading, AdditiveLoadOfTheCurrentSceneLoadsNothingAndReportsItAgain) {
    auto x = Named("SamX");
    manager->LoadSingle(x);
    h.Step();
    g_calls.clear();
    // A separate object with the same name counts as the same scene. CurrentScene keeps the first
    // object, as the pointer comparison with x below shows.
    manager->LoadAdditive(Named("SamX"));
    // With nothing to load, the event comes during the call. The same check after four frames
    // shows that no second one follows.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"event SamX"}));
    h.Step(4);
    EXPECT_EQ(LoadedCount("SamX"), 1);
    EXPECT_EQ(manager->CurrentScene, x);
    EXPECT_EQ(manager->LastScene, nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"event SamX"}));
}

TEST_F(SceneLoading, TwoQuickAdditiveRequestsLeaveOnlyTheLastSceneLoaded) {
    manager->LoadSingle(Named("SamX"));
    h.Step();
    g_calls.clear();
    auto a = Named("SamA");
    auto b = Named("SamB");
    // The second request arrives before the first has loaded anything. Both scenes still load and
    // are reported in request order, then SamX and SamA are removed.
    manager->LoadAdditive(a);
    manager->LoadAdditive(b);
    h.Step(5);
    EXPECT_FALSE(Loaded("SamX"));
    EXPECT_FALSE(Loaded("SamA"));
    EXPECT_TRUE(Loaded("SamB"));
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "SamB");
    EXPECT_EQ(manager->CurrentScene, b);
    // Both scenes wake before either event is sent, so a listener told about SamA may find SamB
    // already awake.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Awake SamA", "Awake SamB", "event SamA", "event SamB"}));
}

TEST_F(SceneLoading, AnUnknownSceneLogsAnErrorAndChangesNothing) {
    auto x = Named("SamX");
    manager->LoadSingle(x);
    h.Step();
    g_calls.clear();
    // The unknown name is tried through both kinds of load, hence the two log lines expected
    // below; a null scene has a message of its own.
    manager->LoadSingle(Named("NoSuchScene"));
    manager->LoadAdditive(Named("NoSuchScene"));
    manager->LoadAdditive(nullptr);
    h.Step(3);
    EXPECT_EQ(manager->CurrentScene, x);
    EXPECT_EQ(manager->LastScene, nullptr);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(Loaded("SamX"));
    EXPECT_EQ(h.Logs().Count("no scene named 'NoSuchScene' is registered"), 2);
    EXPECT_TRUE(
        h.Logs().Contains(engine::LogLevel::Error, "SceneAppManager.LoadAdditive was given no scene"));
}

TEST_F(SceneLoading, AutoLoadSceneLoadsBeforeItsFirstFrameWithoutTouchingTheManager) {
    GameObject::Create("Auto").AddComponent<Zanto::AutoLoadScene>("SamB");
    h.Step(2);
    EXPECT_TRUE(Loaded("SamB"));
    // The scene is loaded, yet the manager has no current scene and sent no event, so its
    // listeners do not learn of such a load.
    EXPECT_EQ(manager->CurrentScene, nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Awake SamB"}));
}
