/*
 * Plays tutorials through simulated visits to a level scene and checks which ones start, in what
 * order, and what is stored. A container parsed from JSON names a template for each tutorial. On a
 * visit the manager creates the pending ones and runs them one at a time. Completing one writes
 * its record and starts the next, and later visits use those records to leave out what is
 * finished. Each Setup call appends its object's name to a shared list, which the tests read as
 * the running order.
 */
#include "game/framework/onboardings/OnboardingManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/ConfigError.h"
#include "engine/storage/PersistentData.h"
#include "engine/testing/Harness.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/framework/onboardings/OnboardingTemplateRegistry.h"
#include "game/framework/onboardings/OnboardingsEvents.h"
#include "game/framework/save/SavesDirectories.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace onboardings_test {

using Zanto::Onboarding;
using Zanto::OnboardingManager;
using Zanto::OnboardingsDataContainer;

// Outlives the single tests, so SetUp and Visit clear it; after a visit it holds the tutorials
// started since that visit's level check.
std::vector<std::string> g_setups;

struct TestOnboarding : Onboarding {
    void Setup() override { g_setups.push_back(GetGameObject().Name()); }
};

// The lambda runs during static initialisation. The templates must exist before a container is
// parsed, because loading refuses an unknown template name.
const bool kTemplates = [] {
    for (const char* name : {"TestLevel3First", "TestLevel3Second", "TestAnyLevel", "TestLevel1"})
        Zanto::OnboardingTemplateRegistry::Register(
            name, [](engine::GameObject& root) { root.AddComponent<TestOnboarding>(); });
    engine::Templates::Register("TestNoTutorial", [](engine::GameObject&) {});
    return true;
}();

// The made-up path gives error messages a file name that the tests can look for.
std::shared_ptr<OnboardingsDataContainer> Parse(const std::string& json) {
    const auto value = engine::OrderedJson::parse(json);
    return OnboardingsDataContainer::Load(engine::AssetReader("Onboardings/Test.json", value));
}

// Two tutorials share level 3 so that the limit of one level tutorial per visit can be seen. The
// last one has no level of its own.
const char* kContainer = R"({"AllOnboardingDatas": [
    {"OnboardingBehaviour": "TestLevel3First", "IsLevelSpecific": true, "TargetLevelIndex": 3},
    {"OnboardingBehaviour": "TestLevel3Second", "IsLevelSpecific": true, "TargetLevelIndex": 3},
    {"OnboardingBehaviour": "TestAnyLevel"}]})";

class Onboardings : public ::testing::Test {
protected:
    void SetUp() override {
        g_setups.clear();
        engine::Scenes::Register("TestOnboardingsScene", [] {
            engine::GameObject::Create("OnboardingManager").AddComponent<OnboardingManager>();
        });
        engine::Application::SetDebugBuild(true);
        container = Parse(kContainer);
        auto settings = std::make_shared<Zanto::SettingsContainer>();
        // The manager is created by the scene without arguments. The container is within its reach
        // only through the current game mode and its global settings, so this chain has to stand
        // before the first visit.
        settings->AllSettings = {container};
        auto mode = std::make_shared<Zanto::GameModes::GameMode>();
        mode->globalSettings = settings;
        engine::GameObject::Create("SavesDirectories").AddComponent<Zanto::SavesDirectories>();
        engine::GameObject::Create("GameModeProvider")
            .AddComponent<Zanto::GameModes::GameModeProvider>()
            .CurrentGameMode = mode;
    }

    // One visit of the level scene: the manager wakes, the level asks for its tutorials.
    OnboardingManager& Visit(int level) {
        h.LoadScene("TestOnboardingsScene");
        g_setups.clear();
        // Looked up after loading, because each visit creates a new manager; references from an
        // earlier visit should not be used again.
        OnboardingManager& manager = *OnboardingManager::Instance;
        manager.CheckForOnboardings(level);
        return manager;
    }

    void CompleteCurrent(OnboardingManager& manager) { manager.CurrentOnboarding->WasCompleted(); }

    std::string Record(const std::string& name) {
        // The result is dereferenced unchecked, so call this only for a tutorial that already has
        // a record.
        return *engine::PersistentData::ReadAllText(Onboarding::RecordPath(name));
    }

    engine::testing::Harness h;
    std::shared_ptr<OnboardingsDataContainer> container;
};

TEST_F(Onboardings, LevelTutorialsOfOneLevelRunOnePerVisitThenTheOthers) {
    OnboardingManager& first = Visit(3);
    // Everything pending exists from the start, only the level's own tutorial runs.
    ASSERT_EQ(first.AllPendingOnboardingsBehaviours.size(), 2u);
    // Two pending out of three entries: the second tutorial for level 3 is held back for a later
    // visit.
    EXPECT_EQ(first.AllPendingOnboardingsBehaviours[0]->GetGameObject().Name(), "TestLevel3First");
    EXPECT_EQ(g_setups, (std::vector<std::string>{"TestLevel3First"}));
    CompleteCurrent(first);
    EXPECT_EQ(g_setups, (std::vector<std::string>{"TestLevel3First", "TestAnyLevel"}));
    EXPECT_EQ(Record("TestLevel3First"), R"({"WasCompleted":true})");

    // The level-independent one was not finished: it runs again, after the level's second tutorial.
    OnboardingManager& second = Visit(3);
    EXPECT_EQ(g_setups, (std::vector<std::string>{"TestLevel3Second"}));
    CompleteCurrent(second);
    // Clearing here ensures that the message checked below comes from completing the last tutorial
    // and not from an earlier step.
    h.Logs().Clear();
    CompleteCurrent(second);
    EXPECT_EQ(g_setups, (std::vector<std::string>{"TestLevel3Second", "TestAnyLevel"}));
    EXPECT_TRUE(h.Logs().Contains("There are no onboardings pending..."));

    // All three now have records, so neither level 3 nor another level starts anything.
    Visit(3);
    EXPECT_TRUE(g_setups.empty());
    Visit(5);
    EXPECT_TRUE(g_setups.empty());
}

TEST_F(Onboardings, CompletingTwiceWritesOnceRaisesOnceAndStartsTheNextOnce) {
    OnboardingManager& manager = Visit(3);
    int events = 0;
    const int id = Zanto::OnboardingsEvents::OnOnboardingCompleted.Subscribe([&](Onboarding&) { ++events; });
    // Held separately because the manager moves on after the first completion; going through
    // CurrentOnboarding again would complete TestAnyLevel instead.
    engine::Ref<Onboarding> current = manager.CurrentOnboarding;
    current->WasCompleted();
    // The marker text would be overwritten if the second completion wrote the record again.
    engine::PersistentData::WriteAllText(Onboarding::RecordPath("TestLevel3First"), "changed");
    current->WasCompleted();
    // The handler refers to a local counter and the event outlives this test, so it must be
    // removed before the counter goes away.
    Zanto::OnboardingsEvents::OnOnboardingCompleted.Unsubscribe(id);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(Record("TestLevel3First"), "changed");
    EXPECT_EQ(g_setups, (std::vector<std::string>{"TestLevel3First", "TestAnyLevel"}));
}

TEST_F(Onboardings, DeletedOrCorruptRecordsMakeTheTutorialPendingAgain) {
    CompleteCurrent(Visit(3));
    std::filesystem::remove(Onboarding::RecordPath("TestLevel3First"));
    Visit(3);
    EXPECT_EQ(g_setups, (std::vector<std::string>{"TestLevel3First"}));

    // The first text is not JSON at all; the second is, but holds a string where a boolean
    // belongs. Both are moved aside with their content unchanged, which frees the record path.
    for (const char* text : {"{not json", R"({"WasCompleted":"yes"})"}) {
        const std::string path = Onboarding::RecordPath("TestLevel3First");
        // Without this, the file left by the first text could be mistaken for the result of the
        // second.
        std::filesystem::remove(path + ".corrupt");
        engine::PersistentData::WriteAllText(path, text);
        Visit(3);
        EXPECT_EQ(g_setups, (std::vector<std::string>{"TestLevel3First"})) << text;
        EXPECT_FALSE(engine::PersistentData::Exists(path)) << text;
        EXPECT_EQ(*engine::PersistentData::ReadAllText(path + ".corrupt"), text);
    }
}

TEST(OnboardingsContainer, BrokenEntriesNameTheFileAndField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // The cases are a target level of 0, a missing template name, an unregistered template and a
    // name used twice. For the duplicate, the later entry is the one reported.
    const Case cases[] = {
        {R"({"AllOnboardingDatas": [{"OnboardingBehaviour": "TestLevel1", "IsLevelSpecific": true,
              "TargetLevelIndex": 0}]})",
         "AllOnboardingDatas[0].TargetLevelIndex"},
        {R"({"AllOnboardingDatas": [{"IsLevelSpecific": false}]})",
         "AllOnboardingDatas[0].OnboardingBehaviour"},
        {R"({"AllOnboardingDatas": [{"OnboardingBehaviour": "NoSuchTemplate"}]})",
         "AllOnboardingDatas[0].OnboardingBehaviour"},
        {R"({"AllOnboardingDatas": [{"OnboardingBehaviour": "TestLevel1"}, {"OnboardingBehaviour": "TestLevel1",
              "IsLevelSpecific": true, "TargetLevelIndex": 2}]})",
         "AllOnboardingDatas[1].OnboardingBehaviour"},
    };
    for (const Case& c : cases) {
        try {
            Parse(c.json);
            // Reached only when parsing succeeds; an exception of another type is not caught here
            // and also fails the test.
            ADD_FAILURE() << c.json;
        } catch (const engine::ConfigError& e) {
            EXPECT_NE(std::string(e.what()).find("Onboardings/Test.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
}

} // namespace onboardings_test
