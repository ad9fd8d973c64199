/*
 * Runs the game mode provider through small fixture modes, templates and scenes instead of the
 * shipped ones. SetUp registers everything by name. Loading FixtureLaunch then creates the
 * provider, whose mode leads to the level scene on the next step, and the instantiator there
 * brings in the level manager. The tests share that chain and check its results through the
 * provider, the log, the active scene and the progress file on disk. Registrations have to come
 * before the scene load or instantiation that looks them up.
 */
#include "game/framework/gamemode/GameModeProvider.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Assets.h"
#include "engine/storage/PersistentData.h"
#include "engine/testing/Harness.h"
#include "game/framework/gamelevels/LevelManager.h"
#include "game/framework/gamelevels/LevelManagerInstatiator.h"
#include "game/framework/gamelevels/ResourcesGameLevelData.h"
#include "game/framework/save/SavesDirectories.h"
#include "game/framework/scenemanagement/SceneAppManager.h"

#include <filesystem>
#include <gtest/gtest.h>

using engine::GameObject;
using engine::LogLevel;
using Zanto::GameModes::GameMode;
using Zanto::GameModes::GameModeProvider;

namespace {

// Counts the Setup calls of FixtureLevelManager. It is a global because the template builds the
// manager out of a test's reach, so SetUp must zero it before each test.
int g_setups = 0;

// Empty markers: a test recognises what a template made by finding the component type, so they
// need no behaviour.
struct Element : engine::Behaviour {};
struct LevelPiece : engine::Behaviour {};

// Init runs straight after the base Awake, so creating the object is enough to start the level
// set-up. The completion check stays false and the two end hooks do nothing, which leaves it to
// the tests to raise level ends themselves.
struct FixtureLevelManager : Zanto::LevelManager {
    void Awake() override {
        LevelManager::Awake();
        Init();
    }
    bool CheckLevelCompletion() override { return false; }
    void LevelCompleted() override {}
    void LevelFailed() override {}
    void Setup() override { ++g_setups; }
};

// Loads by path on each call. Tests compare the results as shared pointers, that is by address, so
// they rely on the loader giving the same object for the same path.
std::shared_ptr<const GameMode> Mode(const char* path) {
    return engine::Assets::Load<GameMode>(path);
}

class GameModes : public ::testing::Test {
protected:
    void SetUp() override {
        g_setups = 0;
        engine::Application::SetDebugBuild(true);
        engine::Assets::SetRoot(VANTOR_TEST_FIXTURES "/framework/assets");
        // The element names must match those the fixture modes refer to. A template is looked up
        // by its name when it is spawned.
        for (const char* name : {"FixtureElementA", "FixtureElementB", "FixtureElementC"})
            engine::Templates::Register(name, [](GameObject& root) { root.AddComponent<Element>(); });
        engine::Templates::Register("FixtureLevelManager",
                                    [](GameObject& root) { root.AddComponent<FixtureLevelManager>(); });
        engine::Templates::Register("FixtureLevel",
                                    [](GameObject& root) { root.AddComponent<LevelPiece>(); });
        // The registered function runs when the scene is loaded, not here, so a test can still
        // replace a template before loading.
        engine::Scenes::Register("FixtureLaunch", [] {
            GameObject::Create("Saves").AddComponent<Zanto::SavesDirectories>();
            // The right-hand side is evaluated first, so the mode is loaded before the provider
            // exists, while the field itself is filled in after AddComponent has returned.
            GameObject::Create("Provider").AddComponent<GameModeProvider>().defaultGameMode =
                Mode("GameModes/Fixture");
            GameObject::Create("Scenes").AddComponent<Zanto::SceneAppManager>();
        });
        // Holds nothing but the instantiator: a level manager or level piece found after this
        // scene has loaded was created through it.
        engine::Scenes::Register("FixtureLevelScene", [] {
            GameObject::Create("Instantiator").AddComponent<Zanto::LevelManagerInstatiator>();
        });
        engine::Scenes::Register("FixtureOtherScene", [] {});
    }
    // The asset root is global and outlives the fixture object, so the folder set in SetUp must
    // not stay in force for later tests.
    void TearDown() override { engine::Assets::SetRoot({}); }

    // Dereferences Instance without a check, so a provider must have been created first.
    GameModeProvider& Provider() { return *GameModeProvider::Instance; }
    // Reads the file afresh each time, so it shows what has reached the disk, not what is in
    // memory. An absent file gives "(missing)", which lets a test compare that case as text too.
    std::string SaveText() {
        return engine::PersistentData::ReadAllText(h.DataFolder() / "Levels/TenLevels.json")
            .value_or("(missing)");
    }

    engine::testing::Harness h;
};

} // namespace

TEST_F(GameModes, LaunchSelectsTheModeSpawnsItsElementsAndSetsTheLevelUpInItsScene) {
    h.LoadScene("FixtureLaunch");
    EXPECT_EQ(Provider().CurrentGameMode, Mode("GameModes/Fixture"));
    EXPECT_EQ(Provider().CurrentSettings(), Mode("GameModes/Fixture")->globalSettings);
    ASSERT_NE(Provider().CurrentLevelsSystem, nullptr);
    EXPECT_EQ(Provider().CurrentLevelsSystem->levelsContainer->Name(), "TenLevels");
    // Two elements belong to the Fixture mode; the swap test relies on the same count.
    EXPECT_EQ(Provider().additionalElements.size(), 2u);
    EXPECT_TRUE(h.Logs().Contains("Game mode selected was: <color=#00FF00FF>Fixture</color>"));
    EXPECT_TRUE(h.Logs().Contains(
        "Spawned a additional element from GameMode named: <color=#00FF00FF>FixtureElementB</color>"));
    EXPECT_TRUE(h.Logs().Contains("Finished spawning GameMode elements."));
    ASSERT_NE(Zanto::SceneAppManager::Instance, nullptr);
    // The target scene is already recorded here, while the active scene changes with the step
    // below.
    EXPECT_EQ(Zanto::SceneAppManager::Instance->CurrentScene, Mode("GameModes/Fixture")->sceneToLoad);

    h.Step();
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name, "FixtureLevelScene");
    ASSERT_NE(Zanto::LevelManager::Instance, nullptr);
    // Exactly one: a second manager or a repeated Init would raise the count.
    EXPECT_EQ(g_setups, 1);
    EXPECT_NE(engine::FindObjectOfType<LevelPiece>(), nullptr); // Level_0's template was created
    EXPECT_TRUE(h.Logs().Contains("Spawned LevelManager"));
}

TEST_F(GameModes, ProgressIsWrittenAtEveryLevelEndAndOnPauseAndQuit) {
    h.LoadScene("FixtureLaunch");
    h.Step();
    Zanto::LevelsSystem& levels = *Provider().CurrentLevelsSystem;
    // Launching and entering the level must not write progress by themselves.
    EXPECT_EQ(SaveText(), "(missing)");
    // A failed level writes the file but moves nothing: the index stays 0 and the shown number 1.
    levels.FailEvent();
    EXPECT_EQ(SaveText(), R"({"_levelIndex":0,"_highestLevelIndex":0,"_shownLevelIndex":1})");
    // A win moves the index from 0 to 1 and the shown number from 1 to 2, while the highest index
    // stays 0.
    levels.CompleteEvent();
    EXPECT_EQ(SaveText(), R"({"_levelIndex":1,"_highestLevelIndex":0,"_shownLevelIndex":2})");

    // The cheats' setters wait for the next write; a resume writes nothing, a pause and the quit do.
    levels.SetShownLevelIndex(7);
    h.GetWorld().RaisePause(false);
    EXPECT_EQ(SaveText(), R"({"_levelIndex":1,"_highestLevelIndex":0,"_shownLevelIndex":2})");
    h.GetWorld().RaisePause(true);
    EXPECT_EQ(SaveText(), R"({"_levelIndex":1,"_highestLevelIndex":0,"_shownLevelIndex":7})");
    // A value other than 7, so that the text below can come from the write at quit and not from
    // the one at the pause.
    levels.SetShownLevelIndex(9);
    h.GetWorld().RaiseQuit();
    EXPECT_EQ(SaveText(), R"({"_levelIndex":1,"_highestLevelIndex":0,"_shownLevelIndex":9})");
}

TEST_F(GameModes, LoadingTheLaunchSceneAgainKeepsTheFirstProviderAndItsProgress) {
    h.LoadScene("FixtureLaunch");
    GameModeProvider* first = &Provider();
    // 40 is far from the starting value of 1, so a progression built anew by the second load would
    // show.
    first->CurrentLevelsSystem->SetShownLevelIndex(40);
    // The first launch logged its mode selection; without clearing, the last check would find that
    // old line.
    h.Logs().Clear();
    h.LoadScene("FixtureLaunch");
    EXPECT_EQ(&Provider(), first);
    EXPECT_EQ(first->CurrentLevelsSystem->ShownLevelIndex(), 40);
    EXPECT_EQ(engine::FindObjectsOfType<GameModeProvider>().size(), 1u);
    EXPECT_FALSE(h.Logs().Contains("Game mode selected was"));
}

TEST_F(GameModes, SwapGameModeReplacesOnlyItsOwnElementsAndKeepsTheProgression) {
    h.LoadScene("FixtureLaunch");
    h.Step();
    // Elements made for the mode in force, in the level scene, and one that is not the provider's.
    Provider().DeletePreviousGameModeElements();
    // Fills additionalElements again after the delete, giving the swap two live objects to remove.
    Provider().SpawnGameModeElements();
    engine::Ref<GameObject> bystander(GameObject::Create("Bystander"));
    // Has the same component as the provider's elements, so a swap that removed objects by type
    // instead of by its own list would destroy it as well.
    bystander->AddComponent<Element>();
    // A copy, not a reference: the swap replaces the provider's list, and the old elements must
    // still be reachable afterwards.
    const auto old = Provider().additionalElements;
    ASSERT_EQ(old.size(), 2u);
    // Kept as a bare address to show that the swap leaves the same levels system in place rather
    // than building an equal one.
    Zanto::LevelsSystem* levels = Provider().CurrentLevelsSystem.get();

    Provider().SwapGameMode(Mode("GameModes/Other"));
    EXPECT_EQ(Provider().CurrentGameMode, Mode("GameModes/Other"));
    EXPECT_EQ(Provider().CurrentLevelsSystem.get(), levels);
    EXPECT_EQ(levels->levelsContainer->Name(), "TenLevels");
    ASSERT_EQ(Provider().additionalElements.size(), 1u);
    EXPECT_EQ(Provider().additionalElements[0]->Name(), "FixtureElementC");
    // The old elements go at the end of the frame; nothing else does.
    for (const auto& element : old) {
        // Destruction is deferred: the reference still reads as non-null until the frame ends, and
        // reads as null after the step below.
        ASSERT_NE(element, nullptr);
        EXPECT_TRUE(element->IsDestroying());
    }
    EXPECT_FALSE(bystander->IsDestroying());
    EXPECT_FALSE(Provider().additionalElements[0]->IsDestroying());

    h.Step(); // the new mode's scene loads too
    for (const auto& element : old)
        EXPECT_EQ(element, nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name, "FixtureOtherScene");
    EXPECT_EQ(Zanto::SceneAppManager::Instance->LastScene, Mode("GameModes/Fixture")->sceneToLoad);
}

TEST_F(GameModes, AMissingLevelManagerTemplateOrGameModeIsLoggedNotACrash) {
    // No provider is created here, so this part has to run before FixtureLaunch, whose provider
    // stays alive across scene loads.
    engine::Scenes::Register("InstantiatorAlone", [] {
        GameObject::Create("Instantiator").AddComponent<Zanto::LevelManagerInstatiator>();
    });
    h.LoadScene("InstantiatorAlone");
    EXPECT_TRUE(
        h.Logs().Contains(LogLevel::Error, "Failed to spawn LevelManager: no game mode is in force."));

    // Registers the name from SetUp again, now with a root that has no LevelManager. The template
    // is found and spawned, but the search for the component on it fails.
    engine::Templates::Register("FixtureLevelManager",
                                [](GameObject& root) { root.AddComponent<Element>(); });
    h.LoadScene("FixtureLaunch");
    h.Step();
    EXPECT_TRUE(
        h.Logs().Contains(LogLevel::Warning, "The template 'FixtureLevelManager' carries no LevelManager."));
    EXPECT_EQ(Zanto::LevelManager::Instance, nullptr);
}

TEST_F(GameModes, AProviderWithoutAModeReportsTheMissingReference) {
    GameObject::Create("Provider").AddComponent<GameModeProvider>();
    // The missing mode is reported once a frame has run, not required at the moment the component
    // is added.
    h.Step();
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Error, "Missing reference of: defaultGameMode."));
    EXPECT_EQ(Provider().CurrentLevelsSystem, nullptr);
    h.GetWorld().RaiseQuit(); // nothing to save, nothing breaks
}

TEST_F(GameModes, ALevelManagerWithoutACurrentLevelSetsNothingUp) {
    GameObject::Create("Provider").AddComponent<GameModeProvider>().defaultGameMode = Mode("GameModes/Other");
    // No step follows, so the manager's Awake and Init must both run inside Instantiate for the
    // error to be in the log.
    engine::Instantiate("FixtureLevelManager");
    EXPECT_EQ(g_setups, 0);
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Error, "no current level to load"));
}

TEST_F(GameModes, ResourceLevelsCreateTheirTemplateOrReportItMissing) {
    auto level = engine::Assets::Load<Zanto::ResourcesGameLevelData>("Levels/FromResources");
    EXPECT_EQ(level->ResourcePath(), "Levels/Level_7");
    // Nothing is registered under the resource path yet, so this call has to end in a logged
    // error.
    level->LoadData();
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Error, "to load the level resource at path: Levels/Level_7"));
    engine::Templates::Register("Levels/Level_7", [](GameObject& root) { root.AddComponent<LevelPiece>(); });
    // The same level object is used again: an earlier failure must not keep it from loading once
    // the template exists.
    level->LoadData();
    EXPECT_NE(engine::FindObjectOfType<LevelPiece>(), nullptr);
}

// Each case breaks one field of a mode, and loading alone must throw. The error names the file
// relative to the asset root, so "Broken/ModeWithoutLevels" is reported as
// "Broken/ModeWithoutLevels.json".
TEST_F(GameModes, BrokenModesAreConfigErrorsNamingFileAndField) {
    struct Case {
        const char* path;
        const char* field;
    };
    for (const Case& c : {Case{"Broken/ModeWithoutLevels", "levelsContainer"},
                          Case{"Broken/ModeWithSettingsAsScene", "sceneToLoad"},
                          Case{"Broken/ModeWithEmptyManager", "levelManager"}}) {
        try {
            (void)Mode(c.path);
            // Reached when the load did not throw. It does not end the test, so the remaining
            // cases still run.
            ADD_FAILURE() << c.path;
        } catch (const engine::ConfigError& e) {
            EXPECT_EQ(e.File(), std::string(c.path) + ".json");
            EXPECT_EQ(e.Field(), c.field);
        }
    }
}
