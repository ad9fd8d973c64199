/*
 * Tests how scenes are loaded, added and unloaded, each registered as a name and a function that
 * builds its objects. The first scene goes in through the harness; later changes are asked of
 * SceneManager and are checked after a Step, in which they are carried out. Marker components show
 * whether a scene's objects are present.
 */
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct Marker : Behaviour {};
} // namespace

TEST(Scenes, LoadSingleReplacesScenesButKeepsSurvivors) {
    engine::testing::Harness h;
    Scenes::Register("SceneOne", [] {
        GameObject::Create("one").AddComponent<Marker>();
        auto& keeper = GameObject::Create("keeper");
        DontDestroyOnLoad(keeper);
    });
    Scenes::Register("SceneTwo", [] { GameObject::Create("two"); });
    h.LoadScene("SceneOne");
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "SceneOne");
    SceneManager::LoadSingle("SceneTwo");
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "SceneOne") << "carried out at the next frame";
    h.Step();
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "SceneTwo");
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    // Marker sits on "one" and not on the keeper, so finding none shows that the old scene's
    // object is gone.
    EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
    bool keeperAlive = false;
    // Both name and IsAlive must match, so a keeper that is listed but no longer alive does not
    // count.
    for (auto& o : h.GetWorld().AllObjects())
        if (o->Name() == "keeper" && o->IsAlive()) keeperAlive = true;
    EXPECT_TRUE(keeperAlive);
}

TEST(Scenes, AdditiveLoadAndUnloadCompleteOnALaterFrame) {
    engine::testing::Harness h;
    Scenes::Register("AddBase", [] {});
    Scenes::Register("AddExtra", [] { GameObject::Create("extra").AddComponent<Marker>(); });
    h.LoadScene("AddBase");
    auto op = SceneManager::LoadAdditive("AddExtra");
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->IsDone());
    h.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_NE(FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "AddBase");
    auto unload = SceneManager::Unload("AddExtra");
    h.Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
}

TEST(Scenes, UnknownSceneLogsAndChangesNothing) {
    engine::testing::Harness h;
    Scenes::Register("KnownScene", [] {});
    h.LoadScene("KnownScene");
    SceneManager::LoadSingle("NoSuchScene");
    h.Step();
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "KnownScene");
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Error, "NoSuchScene"));
    // An unknown name gives a null operation, so a caller must test the result before asking it
    // IsDone.
    EXPECT_EQ(SceneManager::LoadAdditive("NoSuchScene"), nullptr);
}
