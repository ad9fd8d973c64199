/*
 * Exercises the cheat tools from the hidden corner buttons to the window they open and the level,
 * speed and currency actions behind it. The fixture builds a game mode, its levels and a window
 * creator by hand, then loads a scene with a root for windows. Tests either call the cheat
 * components directly or go through a window made by the creator, and read the outcome from the
 * levels system, the time scale, the open windows or the log. Input that can't be used is expected
 * to leave the last good value in place.
 */
#include "game/framework/cheats/CheatManager.h"

#include "../ui/UiTestObjects.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"
#include "game/framework/appservices/GameSpeedController.h"
#include "game/framework/cheats/CheatsCurrencyController.h"
#include "game/framework/cheats/CheatsWindow.h"
#include "game/framework/cheats/MoveToLevelCheat.h"
#include "game/framework/gamelevels/LevelManager.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/framework/windows/UiRoot.h"
#include "game/framework/windows/WindowCreator.h"
#include "game/framework/windows/WindowSettings.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using Zanto::Cheats::CheatManager;
using Zanto::Cheats::CheatsCurrencyController;
using Zanto::Cheats::CheatsTab;
using Zanto::Cheats::CheatsWindow;
using Zanto::Cheats::MoveToLevelCheat;
using ID = CheatManager::ButtonID;

namespace {

// Stands in for the level scene's manager: it only counts what the cheats ask of it.
struct FakeLevelManager : Zanto::LevelManager {
    int completed = 0, failed = 0;
    bool CheckLevelCompletion() override { return false; }
    void LevelCompleted() override { ++completed; }
    void LevelFailed() override { ++failed; }
    void Setup() override {}
};

// A mode of 20 levels whose window settings list the game's own cheat window, and a scene with a
// window root.
class CheatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetDebugBuild(true);
        // The callback runs when the scene is loaded, so the canvas belongs to that scene and not
        // to the setup.
        engine::Scenes::Register("CheatsTestScene", [] {
            engine::GameObject::Create("Canvas").AddComponent<Zanto::UiRoot>().RootType =
                Zanto::UiRootType::Local;
        });
        auto settings = std::make_shared<Zanto::WindowSettings>();
        settings->windows = {"CheatsWindow"};
        auto container = std::make_shared<Zanto::SettingsContainer>();
        container->AllSettings = {settings};
        auto mode = std::make_shared<Zanto::GameModes::GameMode>();
        mode->globalSettings = container;
        auto& provider =
            engine::GameObject::Create("GameModeProvider").AddComponent<Zanto::GameModes::GameModeProvider>();
        provider.CurrentGameMode = mode;
        levels = std::make_shared<Zanto::GameModes::GameModeLevelsContainer>();
        // Default entries are enough, as the tests here depend on the number of levels and not on
        // their content.
        levels->gameLevels.resize(20);
        provider.CurrentLevelsSystem = std::make_unique<Zanto::LevelsSystem>();
        provider.CurrentLevelsSystem->levelsContainer = levels;
        // Made before the scene load and used after it, like the provider reached through
        // Instance, so both have to survive the load.
        creator = &engine::GameObject::Create("WindowCreator").AddComponent<Zanto::WindowCreator>();
        h.LoadScene("CheatsTestScene");
    }
    // The time scale is global state and some tests leave it at 0, which would stall whatever runs
    // next on scaled time.
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }

    // Dereferences the provider instance unchecked, so it is usable only after SetUp has created
    // the provider and given it a levels system.
    Zanto::LevelsSystem& Levels() {
        return *Zanto::GameModes::GameModeProvider::Instance->CurrentLevelsSystem;
    }
    int OpenWindows() { return static_cast<int>(creator->CurrentWindows().size()); }

    // Each call creates another manager with the order top left, top right, bottom right and two
    // seconds allowed before a reset.
    CheatManager& MakeManager() {
        auto& manager = engine::GameObject::Create("CheatManager").AddComponent<CheatManager>();
        manager.correctOrder = {ID::TopLeft, ID::TopRight, ID::BottomRight};
        manager.delayBeforeReset = 2.0f;
        return manager;
    }

    engine::testing::Harness h;
    std::shared_ptr<Zanto::GameModes::GameModeLevelsContainer> levels;
    Zanto::WindowCreator* creator = nullptr;
};

} // namespace

TEST_F(CheatsTest, TheCornerOrderOpensTheWindowWhenEachPressComesInTime) {
    auto& manager = MakeManager();
    manager.TopLeftClicked();
    h.StepSeconds(1.5);
    manager.TopRightClicked();
    // The presses span 3 s in total, more than the 2 s allowed, so the order completes only
    // because the allowance starts anew with each press.
    h.StepSeconds(1.5);
    manager.BottomRightClicked();
    EXPECT_EQ(OpenWindows(), 1);
    EXPECT_FALSE(manager.waitingForInput);
    EXPECT_TRUE(h.Logs().Contains("Opened CheatsWindow"));

    manager.ShowCheatsWindow(); // a second open only warns
    EXPECT_EQ(OpenWindows(), 1);
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Warning, "CheatsWindow is already opened."));
}

TEST_F(CheatsTest, ALateOrWrongPressStartsOver) {
    auto& manager = MakeManager();
    manager.TopLeftClicked();
    h.StepSeconds(2.5);
    EXPECT_FALSE(manager.waitingForInput);
    manager.TopRightClicked(); // the sequence had run out: this is a wrong first press
    manager.BottomRightClicked();
    EXPECT_EQ(OpenWindows(), 0);

    manager.TopLeftClicked();
    manager.TopLeftClicked(); // wrong, and not taken as a new start either
    EXPECT_TRUE(manager.currentOrder.empty());
    // Had the second top-left press counted as a new start, these two presses would complete the
    // order and open the window.
    manager.TopRightClicked();
    manager.BottomRightClicked();
    EXPECT_EQ(OpenWindows(), 0);

    engine::Time::SetTimeScale(0.0f); // paused: the sequence never runs out
    manager.TopLeftClicked();
    // Five seconds would far exceed the two allowed, but at scale 0 no scaled time passes.
    h.StepSeconds(5.0);
    manager.TopRightClicked();
    manager.BottomRightClicked();
    EXPECT_EQ(OpenWindows(), 1);
}

TEST_F(CheatsTest, TheButtonsShownFollowTheBuild) {
    for (bool debug : {true, false}) {
        // Set before the manager gets its first frame, because the step below is where the buttons
        // are shown or hidden.
        engine::Application::SetDebugBuild(debug);
        auto& manager = MakeManager();
        auto& visible = ui_test::MakeButton("Visible");
        auto& corner = ui_test::MakeButton("Corner");
        manager.visibleButton = visible;
        manager.topLeftButton = corner;
        h.Step();
        EXPECT_EQ(visible.GetGameObject().ActiveSelf(), debug);
        EXPECT_EQ(corner.GetGameObject().ActiveSelf(), !debug);
        // Removes the debug round's manager so that the second round runs with its own alone.
        engine::DestroyImmediate(manager.GetGameObject());
    }
}

TEST_F(CheatsTest, TypedLevelsWrapAroundTheModeAndBadNumbersAreRefused) {
    auto& go = engine::GameObject::Create("MoveToLevel");
    auto& cheat = go.AddComponent<MoveToLevelCheat>();
    auto& field = go.AddComponent<engine::InputField>();
    cheat.inputField = field;
    // Set before the first step, since that is when the cheat copies the shown level into its
    // field.
    Levels().SetShownLevelIndex(7);
    h.Step();
    EXPECT_EQ(cheat.currentLevel, 7);
    EXPECT_EQ(field.Text(), "7");

    struct Case {
        const char* typed;
        int index, shown;
    };
    // The index is the typed number less one, wrapped by the 20 levels: 25 gives 24 % 20 = 4, and
    // 20 gives 19. The shown number stays as typed.
    for (const Case& c : {Case{"25", 4, 25}, Case{"1", 0, 1}, Case{"20", 19, 20}}) {
        // Two steps: this one parses and keeps the number, and MoveToLevel applies it.
        cheat.UpdateInputField(c.typed);
        cheat.MoveToLevel();
        EXPECT_EQ(Levels().LevelIndex(), c.index) << c.typed;
        EXPECT_EQ(Levels().ShownLevelIndex(), c.shown) << c.typed;
    }
    // Covers numbers below the first level, text that is no number, a value too large for a 32-bit
    // int, and empty input.
    for (const char* bad : {"0", "-1", "abc", "99999999999", ""}) {
        h.Logs().Clear();
        cheat.UpdateInputField(bad);
        EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "Parsed failed.")) << bad;
        EXPECT_EQ(field.Text(), "7") << bad;
        // 20 is the last number accepted in the loop above, so a refused one doesn't overwrite it.
        EXPECT_EQ(cheat.levelInInput, 20) << bad;
    }
    // With no levels there is nothing to wrap by, so the move is refused although the stored 20 is
    // a valid number.
    levels->gameLevels.clear();
    h.Logs().Clear();
    cheat.MoveToLevel();
    EXPECT_TRUE(h.Logs().Contains("Parsed failed."));
    EXPECT_EQ(Levels().ShownLevelIndex(), 20);
}

TEST_F(CheatsTest, CompleteAndFailGoToTheLevelManagerWhenThereIsOne) {
    auto& window = creator->CreateWindow<CheatsWindow>();
    // No level manager exists yet, so this request only leaves a log line. It isn't kept for later
    // either: the manager made below counts one completion, not two.
    window.CompleteLevel();
    EXPECT_TRUE(h.Logs().Contains("LevelManager"));
    auto& manager = engine::GameObject::Create("LevelManager").AddComponent<FakeLevelManager>();
    window.CompleteLevel();
    window.FailLevel();
    window.FailLevel();
    EXPECT_EQ(manager.completed, 1);
    EXPECT_EQ(manager.failed, 2);
}

TEST_F(CheatsTest, SpeedStepsMakeAControllerOnceAndNeverGoBelowZero) {
    CheatsWindow& window = creator->CreateWindow<CheatsWindow>();
    // Opening the window alone makes no controller; the first speed step does.
    EXPECT_EQ(Zanto::GameSpeedController::Instance, nullptr);
    for (int i = 0; i < 3; ++i)
        window.IncreaseGameSpeed();
    EXPECT_EQ(engine::FindObjectsOfType<Zanto::GameSpeedController>().size(), 1u);
    EXPECT_TRUE(h.Logs().Contains("Adjusted Time scale to 1.3"));
    // Adding 0.1f to 1.0f three times gives 1.3000001 in float, so the step has to be rounded to
    // the tenth.
    EXPECT_FALSE(h.Logs().Contains("1.3000001"));
    window.DefaultGameSpeed();
    // Ten steps from 1.0 arrive at 0, and the single call after the loop tries to go below it.
    for (int i = 0; i < 10; ++i)
        window.DecreaseGameSpeed();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    window.DecreaseGameSpeed();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(engine::FindObjectsOfType<Zanto::GameSpeedController>().size(), 1u);
}

TEST_F(CheatsTest, TheWindowSelectsItsFirstTabAndSwitchesOnAPress) {
    auto& window = creator->CreateWindow<CheatsWindow>();
    ASSERT_EQ(window.AllTabs.size(), 3u);
    // The first tab is selected during this frame, not when the window is created.
    h.Step();
    auto shown = [&] {
        std::vector<bool> active;
        // A tab counts as shown when its content object is active, so the list also reveals two
        // tabs open at once.
        for (const auto& tab : window.AllTabs)
            active.push_back(tab->TargetParent->ActiveSelf());
        return active;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    window.AllTabs[2]->button->ButtonsData[1].button->OnClick().Invoke(); // its inactive face
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(window.AllTabs[2]->button->state, Zanto::ButtonState::Active);

    auto& empty = engine::GameObject::Create("Empty").AddComponent<CheatsWindow>();
    h.Step(); // no tabs: nothing to select, nothing breaks
    EXPECT_TRUE(empty.AllTabs.empty());
}

// The amount is the typed decimal integer, a negative one too ("+" then takes coins away); anything else
// leaves the amount as it was.
TEST_F(CheatsTest, ACurrencyAmountIsTheTypedWholeNumberAndAnythingElseKeepsTheLastOne) {
    auto& row = engine::GameObject::Create("Row").AddComponent<CheatsCurrencyController>();
    // "1.5" and "5-" begin with a valid integer, so they are refused only if the whole text has to
    // parse. "99999999999" doesn't fit a 32-bit int.
    for (const char* bad : {"abc", "99999999999", "", "1.5", "--5", "5-"}) {
        row.UpdateAmount(bad);
        EXPECT_EQ(row.currentAmount, 0) << bad;
    }
    // Surrounding spaces and a leading plus are accepted.
    const std::pair<const char*, int> good[] = {{"250", 250}, {"-5", -5}, {" +7 ", 7}, {"-0", 0}};
    for (const auto& [text, amount] : good) {
        row.UpdateAmount(text);
        EXPECT_EQ(row.currentAmount, amount) << text;
    }
    row.UpdateAmount("-5");
    // Starting from -5 shows that a refused text keeps the amount. In the first loop the amount
    // was 0 already, so a reset to 0 would have gone unnoticed.
    row.UpdateAmount("abc");
    EXPECT_EQ(row.currentAmount, -5);
    row.AddCurrency(); // no store in this scene
    EXPECT_TRUE(h.Logs().Contains("CurrencyManager"));
}
