/*
 * Checks the save registry with fake objects that log each call under their object's name. Objects
 * are registered through static calls, even before a save manager exists, and the manager then
 * loads them in its first frame and saves them on request. The log is compared as an ordered list,
 * so registration order, double entries and destroyed objects all show in it.
 */
#include "game/framework/appservices/SaveManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Zanto::SaveManager;

namespace {

// Shared by all the fakes and outlives a single test, so each test clears it before it looks at
// the calls.
std::vector<std::string> g_calls;

class FakeSavable : public engine::Behaviour, public Zanto::ISavable {
public:
    void SaveState() override { g_calls.push_back("save " + GetGameObject().Name()); }
    void LoadState() override { g_calls.push_back("load " + GetGameObject().Name()); }
};

FakeSavable& MakeSavable(const std::string& name) {
    return engine::GameObject::Create(name).AddComponent<FakeSavable>();
}

TEST(SaveManager, LoadsBeforeTheFirstFrameAndVisitsTheLiveRegisteredObjectsInOrder) {
    engine::testing::Harness h;
    g_calls.clear();
    auto& a = MakeSavable("A");
    auto& b = MakeSavable("B");
    auto& c = MakeSavable("C");
    SaveManager::Add(&a);
    SaveManager::Add(&b);
    SaveManager::Add(&a); // once only
    SaveManager::Add(&c);
    // Destroyed while still registered, so C must be missing from both the loads and the saves.
    engine::DestroyImmediate(c.GetGameObject());

    auto& saves = engine::GameObject::Create("SaveManager").AddComponent<SaveManager>();
    // Adding the manager loads nothing yet; loading waits for the first step, which leaves time to
    // change its settings.
    EXPECT_TRUE(g_calls.empty());
    h.Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"load A", "load B"}));
    EXPECT_TRUE(h.Logs().Contains("[SAVE] Loading."));

    g_calls.clear();
    saves.Save();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"save A", "save B"}));
    EXPECT_TRUE(h.Logs().Contains("[SAVE] Saving."));
    // Four additions leave two entries, since A was added twice and C is gone.
    EXPECT_EQ(SaveManager::Savables().size(), 2u);
}

TEST(SaveManager, WithoutLoadOnAwakeNothingLoadsAndDeleteClearsEveryKey) {
    engine::testing::Harness h;
    g_calls.clear();
    SaveManager::Add(&MakeSavable("A"));
    auto& saves = engine::GameObject::Create("SaveManager").AddComponent<SaveManager>();
    // Set before the first step, as that is when loading would happen.
    saves.loadOnAwake = false;
    h.Step();
    EXPECT_TRUE(g_calls.empty());

    engine::Preferences::SetInt("SETTINGS_Music", 1);
    engine::Preferences::SetString("PELKO_SOMETHING", "x");
    // Removes keys of any prefix, including ones that no registered object wrote.
    saves.Delete();
    EXPECT_FALSE(engine::Preferences::HasKey("SETTINGS_Music"));
    EXPECT_FALSE(engine::Preferences::HasKey("PELKO_SOMETHING"));
}

TEST(SaveManager, ObjectsOfAnEndedRunAreNeverCalled) {
    {
        engine::testing::Harness h;
        // The harness ends with this block while the object is still registered. The next run must
        // start with an empty registry, or Load would call into an object that no longer exists.
        SaveManager::Add(&MakeSavable("Old"));
    }
    engine::testing::Harness h;
    g_calls.clear();
    engine::GameObject::Create("SaveManager").AddComponent<SaveManager>().Load();
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(SaveManager::Savables().empty());
}

} // namespace
