// Every shipped screen and window, reached as a player reaches it: each active interactable control takes
// a tap at its centre and near each of its corners, and nothing drawn over it (a label, an icon, a badge,
// a tutorial text) swallows the tap. Controls over other controls would be listed as covered pairs; the
// shipped screens have none.

#include "ScreenTaps.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PersistentData.h"
#include "engine/testing/Harness.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/framework/gamelevels/LevelManager.h"
#include "game/framework/cheats/CheatsWindow.h"
#include "game/framework/windows/WindowCreator.h"
#include "game/level/pause/VantorPauseScreenWindow.h"
#include "game/level/windows/SettingsWindow.h"
#include "game/level/windows/VantorReviveScreenWindow.h"
#include "game/meta/reward/HoldRewardButton.h"
#include "game/meta/reward/RewardUnlockedWindow.h"

#include <fmt/format.h>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <ostream>
#include <string>

namespace {

// Drives the game from its launch scene to one screen per row of kScreens, then scans that screen
// by tapping its controls. The helpers build on one another: Launch writes the save files and
// loads the scene, Home and Level wait for what follows it, and Cheats starts from a level. A
// failed ASSERT in a helper or row only returns from that function, so the parameterized test
// looks for fatal failures before it scans. A second test adds labels over a Home button to show
// that the scan reports what it should.
class ScreenFixture {
public:
    // The harness and the tapper are members, so they already exist when this body runs; the size
    // is set before any scene is loaded.
    ScreenFixture() { engine::Screen::SetSize(1080, 1920); }

    // A player whose next level is `shownLevel`, holding `coins` coins and `food` pet coins; the launch
    // scene has run (a player past the first level is Home, a new one on the way to the level).
    void Launch(int shownLevel, int coins = 0, int food = 0, bool debug = false) {
        // Set for false as well as true, so a case states its build kind itself and doesn't rely
        // on what was set before.
        engine::Application::SetDebugBuild(debug);
        // A first-level player gets no file at all, as on a new install. Otherwise the index is
        // one below the shown number: level 5 writes 4, 4 and 5. The doubled braces are fmt's
        // escape for literal ones.
        if (shownLevel > 1)
            Write("Levels/VantorLevels.json", fmt::format(R"({{"_levelIndex":{0},"_highestLevelIndex":{0},)"
                                                          R"("_shownLevelIndex":{1}}})",
                                                          shownLevel - 1, shownLevel));
        // Zero writes no file, so the game starts with its own default amount and not with a saved
        // zero.
        if (coins > 0) Write("Economy/Coins.json", fmt::format(R"({{"_currency":1,"_amount":{}}})", coins));
        if (food > 0) Write("Economy/PelkoCoins.json", fmt::format(R"({{"_currency":16,"_amount":{}}})", food));
        h.LoadScene("Launch");
        h.Step(4);
    }
    // No active scene counts as "not there", which lets StepUntil poll this while scenes are being
    // switched.
    bool InScene(const char* name) {
        const engine::Scene* active = engine::SceneManager::GetActiveScene();
        return active && active->name == name;
    }
    void Home(int coins = 0, int food = 0) {
        // Level 2 is the lowest that stays on Home; a player on level 1 is sent on to the level.
        Launch(2, coins, food);
        ASSERT_TRUE(h.StepUntil([&] { return InScene("Home"); }));
        h.StepSeconds(1.5);
    }
    // Home, then Play: the level of that number with its board built and its tutorial, if any, shown.
    void Level(int shownLevel, bool debug = false) {
        Launch(shownLevel, 0, 0, debug);
        // Level 1 is reached straight from launch, so there is no Play button to press.
        if (shownLevel > 1) {
            ASSERT_TRUE(h.StepUntil([&] { return InScene("Home"); }));
            h.Step(3);
            // The tap's result isn't checked here. If it misses, no board appears and the wait
            // below fails.
            taps.TapControl("PlayButton");
        }
        // The board instance is null until the level is built, so it is tested before its state.
        // IDLE means that the board has finished setting up; the time after it is for the
        // tutorial.
        ASSERT_TRUE(h.StepUntil([] {
            auto* board = Zanto::Vantor::Gameboard::Instance.Get();
            return board && board->State() == Zanto::Vantor::Gameboard::BoardState::IDLE;
        }, 20.0));
        h.StepSeconds(3.0);
    }
    void Settle(double seconds = 2.0) { h.StepSeconds(seconds); }
    // A debug build's level with the cheat window opened through its button, on the tab pressed (none:
    // the first).
    void Cheats(const std::string& tab) {
        // The cheats button is looked for in a debug build, hence the flag.
        Level(3, true);
        taps.TapControl("CheatsButton");
        Settle();
        ASSERT_TRUE(Zanto::WindowCreator::Instance->CheckIfAlreadyExists<Zanto::Cheats::CheatsWindow>());
        if (tab.empty()) return;
        taps.TapControl(tab);
        Settle();
    }

    // Must stay above taps, which is built from it; members are constructed in declaration order
    // and destroyed in reverse.
    engine::testing::Harness h;
    screentaps::Tapper taps{h};

private:
    void Write(const std::string& file, const std::string& text) {
        engine::PersistentData::WriteAllText(h.DataFolder() / file, text);
    }
};

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores. The function returns void, which the ASSERT macros in the rows require.
struct ScreenCase {
    const char* name;
    std::function<void(ScreenFixture&)> open;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside ScreenCase.
// Without it a failure would print the struct's raw bytes.
void PrintTo(const ScreenCase& screen, std::ostream* out) {
    *out << screen.name;
}

// Looks up the instance at each call and keeps no reference, since each case runs the game in its
// own harness. Call it only once the game has launched.
Zanto::WindowCreator& Windows() {
    return *Zanto::WindowCreator::Instance;
}

const ScreenCase kScreens[] = {
    {"Launch", [](ScreenFixture& f) { f.h.LoadScene("Launch"); }},
    {"Level1", [](ScreenFixture& f) { f.Level(1); }},
    {"Level2", [](ScreenFixture& f) { f.Level(2); }},
    {"Level5PowerUpBar", [](ScreenFixture& f) { f.Level(5); }},
    {"Level20", [](ScreenFixture& f) { f.Level(20); }},
    {"Level20PowerUpSelected",
     [](ScreenFixture& f) {
         f.Level(20);
         f.taps.TapControl("Active/Tap"); // the first button the bar shows
         f.Settle(1.0);
     }},
    {"Pause",
     [](ScreenFixture& f) {
         f.Level(3);
         f.taps.TapControl("PauseButton");
         f.Settle();
         ASSERT_TRUE(Windows().CheckIfAlreadyExists<Zanto::Vantor::Pause::VantorPauseScreenWindow>());
     }},
    {"Settings",
     [](ScreenFixture& f) {
         f.Level(3);
         f.taps.TapControl("PauseButton");
         f.Settle();
         f.taps.TapControl("Settings");
         f.Settle();
         ASSERT_TRUE(Windows().CheckIfAlreadyExists<Zanto::Vantor::SettingsWindow>());
     }},
    {"Win",
     [](ScreenFixture& f) {
         f.Level(3);
         // Ends the level directly instead of playing it out, so the case doesn't depend on the
         // level's layout.
         Zanto::LevelManager::Instance->LevelCompleted();
         f.Settle(3.0);
     }},
    {"Lose",
     [](ScreenFixture& f) {
         f.Level(3);
         Zanto::LevelManager::Instance->LevelFailed();
         f.Settle(3.0);
     }},
    {"Revive",
     [](ScreenFixture& f) {
         f.Level(3);
         Windows().CreateWindow<Zanto::Vantor::VantorReviveScreenWindow>(); // as the board does
         f.Settle();
     }},
    {"RockTutorial", [](ScreenFixture& f) {
         f.Level(6);
         f.Settle();
     }},
    {"IceTutorial", [](ScreenFixture& f) {
         f.Level(9);
         f.Settle();
     }},
    {"PickerTutorial", [](ScreenFixture& f) {
         f.Level(10);
         f.Settle();
     }},
    {"Home", [](ScreenFixture& f) { f.Home(); }},
    {"HomeWithThemeToBuy", [](ScreenFixture& f) { f.Home(5000); }},
    {"PetBrowser",
     [](ScreenFixture& f) {
         f.Home();
         f.taps.TapControl("PetsButton");
         f.Settle();
     }},
    {"Reward",
     [](ScreenFixture& f) {
         // Five is less than the first item's cost of 10, so the plain reward screen stays up with
         // nothing unlocked.
         f.Home(0, 5);
         f.taps.TapControl("DressUpButton");
         f.Settle();
         ASSERT_TRUE(f.InScene("Reward"));
     }},
    {"RewardUnlocked",
     [](ScreenFixture& f) {
         // Enough for the first item, which costs 10. At 0.05 s a coin that takes about half a
         // second, well within the 3 s hold, and the unlock ends the spending with 20 left.
         f.Home(0, 30);
         f.taps.TapControl("DressUpButton");
         f.Settle();
         auto* hold = engine::FindObjectOfType<Zanto::Pelko::HoldRewardButton>();
         ASSERT_NE(hold, nullptr);
         f.taps.Hold(screentaps::DrawnBox(hold->GetGameObject()).Centre(), 3.0);
         ASSERT_TRUE(Windows().CheckIfAlreadyExists<Zanto::Pelko::RewardUnlockedWindow>());
         f.Settle();
     }},
    {"SlotMachine",
     [](ScreenFixture& f) {
         f.Home();
         f.taps.TapControl("SlotsButton");
         f.Settle();
         ASSERT_TRUE(f.InScene("SlotMachine"));
     }},
    {"MetaWorld",
     [](ScreenFixture& f) {
         f.Home(5000);
         f.taps.TapControl("WorldButton");
         f.Settle();
         ASSERT_TRUE(f.InScene("MetaWorld"));
     }},
    {"CheatsLevelTab", [](ScreenFixture& f) { f.Cheats(""); }},
    {"CheatsSpeedTab", [](ScreenFixture& f) { f.Cheats("SpeedTab/Inactive"); }},
    {"CheatsCurrencyTab", [](ScreenFixture& f) { f.Cheats("CurrencyTab/Inactive"); }},
};

class EveryScreenAnswersTaps : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(EveryScreenAnswersTaps, EachControlTakesTapsOverItsWholeFace) {
    ScreenFixture f;
    GetParam().open(f);
    // Without this, a row that stopped halfway would have the wrong screen scanned and bury the
    // real failure under faults that have nothing to do with it.
    ASSERT_FALSE(HasFatalFailure());
    const screentaps::Scan scan = f.taps.ScanScreen();
    EXPECT_TRUE(scan.faults.empty()) << screentaps::Describe(scan);
    EXPECT_TRUE(scan.coveredPairs.empty()) << screentaps::Describe(scan);
    // A scan that finds no controls has no faults either, so the checks above would pass on an
    // empty screen. Launch alone is exempt: it is scanned straight after loading, before any frame
    // is stepped.
    if (std::string(GetParam().name) != "Launch") {
        EXPECT_GT(scan.controls, 0);
    }
    EXPECT_TRUE(f.h.GetWorld().FatalError().empty());
    // Listing is opt-in: the variable only has to exist, whatever its value.
    if (std::getenv("VANTOR_SCAN_LIST"))
        for (const std::string& name : scan.scanned)
            std::cout << "[" << GetParam().name << "] " << name << "\n";
    // Reported but not failed: one object may rightly have several handlers, as the dress-up
    // button does with its hold behaviour.
    for (const std::string& shared : scan.sharedObjects)
        std::cout << "[" << GetParam().name << "] more than one pointer handler: " << shared << "\n";
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryScreenAnswersTaps, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

// The scan itself: a label added over a button that says it catches the pointer fails the scan, naming
// the button and the label; a plain label does not, since decorations never catch the pointer.
TEST(EveryScreenAnswersTapsScan, ALabelThatCatchesThePointerOverAButtonIsNamed) {
    ScreenFixture f;
    f.Home();
    engine::Button* play = nullptr;
    for (auto* b : engine::FindObjectsOfType<engine::Button>())
        if (b->GetGameObject().Name() == "PlayButton") play = b;
    ASSERT_NE(play, nullptr);
    // The label becomes a sibling of the button, not its child, and takes the same anchored
    // position, so that it lies over the button's face.
    auto addLabel = [&](const char* name) -> engine::Label& {
        auto& go = engine::GameObject::Create(name, play->GetTransform().Parent());
        auto& rect = go.AddComponent<engine::RectTransform>();
        auto* playRect = play->GetGameObject().GetComponent<engine::RectTransform>();
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetAnchoredPosition(playRect->AnchoredPosition());
        rect.SetSizeDelta({300, 100});
        auto& label = go.AddComponent<engine::Label>();
        label.SetText("New!");
        return label;
    };
    addLabel("NewBadge");
    // The plain label stays in place for the second scan, so the only thing that differs there is
    // the label that catches the pointer.
    EXPECT_TRUE(f.taps.ScanScreen().faults.empty());

    addLabel("SaleBadge").SetRaycastTarget(true);
    const screentaps::Scan scan = f.taps.ScanScreen();
    // Fatal because front() on an empty vector is undefined behaviour.
    ASSERT_FALSE(scan.faults.empty());
    EXPECT_NE(scan.faults.front().find("PlayButton"), std::string::npos) << scan.faults.front();
    EXPECT_NE(scan.faults.front().find("SaleBadge"), std::string::npos) << scan.faults.front();
}

} // namespace
