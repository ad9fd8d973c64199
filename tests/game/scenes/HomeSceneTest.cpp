// The meta screens as a player reaches them from launch, on the shipped assets.

#include "game/scenes/HomeScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/economy/CurrencyManager.h"
#include "game/framework/economy/CurrencyOverTimeController.h"
#include "game/framework/scenemanagement/ChangeSceneButton.h"
#include "game/framework/windows/Window.h"
#include "game/meta/background/BackgroundManager.h"
#include "game/meta/petdisplay/ChangePelkoStateCommand.h"
#include "game/meta/petdisplay/PelkoObjectsStateController.h"
#include "game/meta/petdisplay/PelkoStateController.h"
#include "game/meta/petdisplay/PelkosDisplayController.h"
#include "game/meta/pets/CurrencyGiverDisplay.h"
#include "game/meta/pets/CurrencyProgressionProvider.h"
#include "game/meta/pets/PelkoPlayerLevelProvider.h"
#include "game/scenes/GamePictures.h"
#include "game/scenes/LaunchScene.h"
#include "game/scenes/MetaLevelHooks.h"
#include "game/scenes/MetaServices.h"
#include "game/scenes/MetaTemplates.h"

#include <gtest/gtest.h>
#include <string>

using Zanto::Economy::Currency;
using Zanto::Economy::CurrencyManager;

namespace {

// Tests write a level save through Launch, start from the launch scene and move about by pressing
// scene buttons. Active names the scene reached, while the currency store is expected to outlive
// the scene changes.
class HomeSceneTest : public ::testing::Test {
protected:
    // The save must exist before the launch scene loads. The shown level counts from 1 and the two
    // indices from 0, so Launch(2) writes _levelIndex 1, _highestLevelIndex 1 and _shownLevelIndex
    // 2.
    void Launch(int shownLevel) {
        engine::PersistentData::WriteAllText(h.DataFolder() / "Levels/VantorLevels.json",
                                             R"({"_levelIndex":)" + std::to_string(shownLevel - 1) +
                                                 R"(,"_highestLevelIndex":)" +
                                                 std::to_string(shownLevel - 1) + R"(,"_shownLevelIndex":)" +
                                                 std::to_string(shownLevel) + "}");
        h.LoadScene(Zanto::LaunchScene::kName);
        // Four steps are enough to reach Home and, for a player on level 1, to go on to Level.
        h.Step(4);
    }
    std::string Active() { return engine::SceneManager::GetActiveScene()->name; }
    // Presses the scene button of that name and lets the switch happen.
    void Press(const std::string& name) {
        for (auto* button : engine::FindObjectsOfType<Zanto::ChangeSceneButton>())
            if (button->GetGameObject().Name() == name) {
                button->TryLoadScene();
                h.Step(3);
                // Leaves the loop at once, because the buttons still in the list belong to the
                // scene that was just replaced.
                return;
            }
        // Marks the test as failed without stopping it, so the scene check after the call reports
        // as well.
        ADD_FAILURE() << "no scene button " << name;
    }

    engine::testing::Harness h;
};

} // namespace

TEST_F(HomeSceneTest, APlayerOnTheFirstLevelGoesOnToTheLevelAndLaterOnesStayHome) {
    // The first-time player never sees Home, not even for a frame: its screen is not built on the way.
    engine::PersistentData::WriteAllText(h.DataFolder() / "Levels/VantorLevels.json",
                                         R"({"_levelIndex":0,"_highestLevelIndex":0,"_shownLevelIndex":1})");
    h.LoadScene(Zanto::LaunchScene::kName);
    for (int frame = 0; frame < 4; ++frame) {
        h.Step();
        EXPECT_EQ(engine::FindObjectOfType<Zanto::Pelko::PelkoStateController>(true), nullptr) << frame;
    }
    EXPECT_EQ(Active(), "Level");
    EXPECT_NE(Zanto::Pelko::PelkoPlayerLevelProvider::Instance, nullptr);
    EXPECT_TRUE(h.GetWorld().FatalError().empty());

    // Back home from the level, the same player stays there and sees the whole screen.
    Zanto::MetaTemplates::LoadScene(Zanto::MetaServices::kHomeScene);
    h.Step(3);
    EXPECT_EQ(Active(), "Home");
    EXPECT_NE(engine::FindObjectOfType<Zanto::Pelko::PelkoStateController>(), nullptr);
}

TEST_F(HomeSceneTest, HomeReachesEveryScreenAndEachLeadsBack) {
    Launch(2);
    ASSERT_EQ(Active(), "Home");
    ASSERT_NE(Zanto::Pelko::PelkosDisplayController::Instance, nullptr);
    EXPECT_EQ(Zanto::Pelko::PelkosDisplayController::Instance->CurrentDogData->DogName, "Biscuit");
    EXPECT_EQ(CurrencyManager::Instance->GetAmountOf(Currency::Spin), 3);
    // The pet browser and back.
    for (auto* command : engine::FindObjectsOfType<Zanto::Pelko::ChangePelkoStateCommand>())
        if (command->TargetState == Zanto::Pelko::PelkoState::DogDisplay) command->ChangePelkoState();
    h.Step();
    // Link 1 is the one that goes with DogDisplay. The way back is asked of the state controller
    // directly, as browser and home view are states of this one scene and need no load.
    EXPECT_EQ(Zanto::Pelko::PelkoObjectsStateController::Instance->CurrentLink, 1);
    Zanto::Pelko::PelkoStateController::Instance->ChangePelkoState(Zanto::Pelko::PelkoState::HomeMain);
    h.Step();
    Press("DressUpButton");
    EXPECT_EQ(Active(), "Reward");
    Press("HomeButton");
    EXPECT_EQ(Active(), "Home");
    Press("SlotsButton");
    EXPECT_EQ(Active(), "SlotMachine");
    Press("HomeButton");
    EXPECT_EQ(Active(), "Home");
    Press("WorldButton");
    EXPECT_EQ(Active(), "MetaWorld");
    Press("HomeButton");
    EXPECT_EQ(Active(), "Home");
    // The spin grant is added once for the run, however often Home is built.
    EXPECT_EQ(engine::FindObjectsOfType<Zanto::Economy::CurrencyOverTimeController>().size(), 1u);
    Press("PlayButton");
    EXPECT_EQ(Active(), "Level");
    // Home has been built four times by now, once from launch and once after each of the three
    // screens, and the count must hold on Level too.
    EXPECT_EQ(engine::FindObjectsOfType<Zanto::Economy::CurrencyOverTimeController>().size(), 1u);
    EXPECT_TRUE(h.GetWorld().FatalError().empty());
}

// Every coin a screen shows is the coin picture (none the banknote glyph); returns how many it shows.
static int ExpectCoinsAreCoins(const std::string& screen) {
    int coins = 0;
    for (engine::Image* image : engine::FindObjectsOfType<engine::Image>(true)) {
        const auto& sprite = image->GetSprite();
        if (!sprite) continue;
        const std::string& name = image->GetGameObject().Name();
        EXPECT_NE(sprite->name, "icon/money") << screen << ": " << name;
        if (name == "Coin") {
            EXPECT_EQ(sprite->name, Zanto::GamePictures::kCoin) << screen;
        }
        if (sprite->name == Zanto::GamePictures::kCoin) ++coins;
    }
    return coins;
}

TEST_F(HomeSceneTest, EveryScreenShowsCoinsAsACoin) {
    Launch(2);
    ASSERT_EQ(Active(), "Home");
    EXPECT_GE(ExpectCoinsAreCoins("Home"), 2); // the counter and the theme's price
    Press("SlotsButton");
    EXPECT_GE(ExpectCoinsAreCoins("SlotMachine"), 1);
    Press("HomeButton");
    Press("WorldButton");
    EXPECT_GE(ExpectCoinsAreCoins("MetaWorld"), 2);
    Press("HomeButton");
    Press("PlayButton");
    ASSERT_EQ(Active(), "Level");
    for (const char* window : {"VantorWinScreenWindow", "VantorLoseScreenWindow", "VantorReviveScreenWindow"})
        ASSERT_NE(engine::Instantiate(window), nullptr);
    // The energy purchase, the win and lose rewards and both faces of the revive price.
    EXPECT_GE(ExpectCoinsAreCoins("Level"), 5);
}

TEST_F(HomeSceneTest, TheWinWindowPaysTheAwardShowsItStepsTheThemeAndContinuesHome) {
    Launch(2);
    // Fetched on Home and used again after the next scene load, which relies on the store
    // surviving it.
    auto* store = CurrencyManager::Instance.Get();
    ASSERT_NE(store, nullptr);
    // Item 0 of Biscuit costs 10 with factor 3: 1.1 × 10 / 3 = 3.67 → 4.
    EXPECT_EQ(Zanto::Pelko::CurrencyProgressionProvider::Instance->GetCurrencyAmount(), 4);
    // A level scene stand-in: the backdrop the level gets, and a window the win window's additions go on.
    engine::Scenes::Register("WinWindowStandIn", [] {
        Zanto::AddLevelBackground();
        auto& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& window = engine::GameObject::Create("WinWindow", &canvas.GetTransform());
        window.AddComponent<engine::RectTransform>().Stretch();
        // The Window component is in place before AddMetaToWinWindow gets the object. The builder
        // creates no Continue button or award text itself, so the checks below rely on that call
        // to add them.
        window.AddComponent<Zanto::Window>();
        Zanto::AddMetaToWinWindow(window);
    });
    engine::SceneManager::LoadSingle("WinWindowStandIn");
    h.Step(3);
    // Nothing in the test asks for the payment: loading the scene and stepping it must be enough
    // to bring the 4 coins in.
    EXPECT_EQ(store->GetAmountOf(Currency::PelkoCoins), 4);
    auto* display = engine::FindObjectOfType<Zanto::Pelko::CurrencyGiverDisplay>();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->textDisplay->Text(), "+4");
    // The fallback of 0 makes a missing key fail here, so 1 proves that the status was written.
    EXPECT_EQ(engine::Preferences::GetInt(Zanto::Pelko::BackgroundManager::UNLOCK_STATUS, 0), 1);
    Press("ContinueButton");
    EXPECT_EQ(Active(), "Home");
}
