// The dress-up screen on the shipped pets, held on the virtual clock.

#include "game/scenes/RewardScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UiEvent.h"
#include "game/framework/economy/CurrencyManager.h"
#include "game/framework/windows/WindowCreator.h"
#include "game/meta/pets/PelkoPlayerLevelProvider.h"
#include "game/meta/pets/PelkoPrefsSaves.h"
#include "game/meta/reward/DogCompleteWindow.h"
#include "game/meta/reward/HoldRewardButton.h"
#include "game/meta/reward/RewardProgressDisplay.h"
#include "game/meta/reward/RewardScreenController.h"
#include "game/meta/reward/RewardUnlockedWindow.h"
#include "game/scenes/LaunchScene.h"
#include "tests/game/scenes/FramePixels.h"

#include <gtest/gtest.h>
#include <string>

using Zanto::Economy::Currency;
using Zanto::Economy::CurrencyManager;
using Zanto::Pelko::HoldRewardButton;
using Zanto::Pelko::PelkoPrefsSaves;
using Zanto::Pelko::RewardScreenController;

namespace {

// Opens the reward screen on chosen coins and pet progress, holds its button and checks what is
// spent, unlocked and shown. Open writes the saves, runs the launch and then loads the reward
// scene, so every fixture test calls it first. Press starts a hold that no test releases; it ends
// when the coins run out or an item is unlocked. Time moves only when the harness steps, which
// makes the coin counts exact to the frame. The last tests check the percent text and compare
// drawn frames.
class RewardSceneTest : public ::testing::Test {
protected:
    // Pet coins held and the saved pet progress, then the launch and the reward screen.
    void Open(int coins, int petLevel = 0, int itemIndex = 0) {
        // Past the first level, so that the launch doesn't go on to the level scene.
        engine::PersistentData::WriteAllText(
            h.DataFolder() / "Levels/VantorLevels.json",
            R"({"_levelIndex":1,"_highestLevelIndex":1,"_shownLevelIndex":2})");
        engine::PersistentData::WriteAllText(h.DataFolder() / "Economy/PelkoCoins.json",
                                             R"({"_currency":16,"_amount":)" + std::to_string(coins) + "}");
        // Progress is written before the launch, so that the game starts up with it already in
        // place.
        engine::Preferences::SetInt(PelkoPrefsSaves::kPlayerLevel, petLevel);
        engine::Preferences::SetInt(PelkoPrefsSaves::kUnlockableIndex, itemIndex);
        h.LoadScene(Zanto::LaunchScene::kName);
        h.Step(4);
        engine::SceneManager::LoadSingle(Zanto::RewardScene::kName);
        h.Step(2);
        // The true includes inactive objects: with no coins the button is already hidden by now
        // and would otherwise not be found.
        hold = engine::FindObjectOfType<HoldRewardButton>(true);
        ASSERT_NE(hold, nullptr);
    }
    int Coins() { return CurrencyManager::Instance->GetAmountOf(Currency::PelkoCoins); }
    // Reads the object's own flag only. An object under a hidden parent still counts as shown.
    bool Shown(engine::Ref<engine::GameObject>& object) { return object != nullptr && object->ActiveSelf(); }
    RewardScreenController& Screen() { return *RewardScreenController::Instance; }
    // Calls the handler directly, without a hit test, and never sends the matching release.
    void Press() {
        engine::PointerEventData data;
        hold->OnPointerDown(data);
    }

    engine::testing::Harness h;
    // Belongs to the loaded scene, so it must be found again after each reload.
    HoldRewardButton* hold = nullptr;
};

} // namespace

TEST_F(RewardSceneTest, HoldingSpendsACoinEachIntervalAndGivesWayToTheNextButton) {
    Open(3);
    EXPECT_FLOAT_EQ(hold->CurrentDelayBetweenSpends, 0.05f);
    EXPECT_TRUE(Shown(hold->onboardingHand));
    Press();
    // Frames of 1/60 s: the third frame reaches 0.05 s.
    h.Step(2);
    // Two frames make about 0.033 s, short of the interval, so pressing alone costs nothing.
    EXPECT_EQ(Coins(), 3);
    h.Step(1);
    EXPECT_EQ(Coins(), 2);
    EXPECT_TRUE(Shown(hold->onboardingHand));
    h.Step(3);
    EXPECT_EQ(Coins(), 1);
    h.Step(3);
    // Coins went at frames 3, 6 and 9. The last one disables the hold and swaps the buttons in
    // that same frame.
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(hold->isDisabled);
    EXPECT_FALSE(Shown(hold->onboardingHand));
    EXPECT_FALSE(Shown(Screen().holdRewardButton));
    EXPECT_TRUE(Shown(Screen().nextButton));
    EXPECT_TRUE(h.GetWorld().FatalError().empty());
}

TEST_F(RewardSceneTest, OpeningWithNoCoinsShowsTheNextButtonAtOnce) {
    Open(0);
    // No press is needed: the empty balance is noticed while the screen opens.
    EXPECT_TRUE(hold->isDisabled);
    EXPECT_FALSE(Shown(Screen().holdRewardButton));
    EXPECT_TRUE(Shown(Screen().nextButton));
}

TEST_F(RewardSceneTest, TheIntervalShortensWithItemAndPet) {
    struct Case {
        int pet, item;
        float delay;
    };
    // Some coins are needed, or the button would be disabled from the start. No case presses it,
    // so all five stay.
    Open(5);
    for (const Case& c : {Case{0, 0, 0.05f}, Case{0, 1, 0.025f}, Case{1, 2, 0.0125f}}) {
        SCOPED_TRACE(std::to_string(c.pet) + "/" + std::to_string(c.item));
        engine::Preferences::SetInt(PelkoPrefsSaves::kPlayerLevel, c.pet);
        engine::Preferences::SetInt(PelkoPrefsSaves::kUnlockableIndex, c.item);
        // Makes the provider take up the preferences just changed. It has to come before the scene
        // is loaded, since the new button's delay is checked against that progress.
        Zanto::Pelko::PelkoPlayerLevelProvider::Instance->GenerateNewInfo();
        engine::SceneManager::LoadSingle(Zanto::RewardScene::kName);
        h.Step(2);
        hold = engine::FindObjectOfType<HoldRewardButton>(true);
        ASSERT_NE(hold, nullptr);
        EXPECT_FLOAT_EQ(hold->CurrentDelayBetweenSpends, c.delay);
        // The hand is a hint for the very first item of the first pet only.
        EXPECT_EQ(Shown(hold->onboardingHand), c.pet == 0 && c.item == 0);
    }
}

TEST_F(RewardSceneTest, AnUnlockStopsHoldingAndOpensTheItemWindowThenTheNextItem) {
    Open(15);
    Press();
    // The item costs 10, so 15 coins stop at 5. Ten spends of 0.05 s take about half a second, far
    // below the limit.
    h.StepUntil([&] { return Coins() == 5; }, 5.0);
    // The unlock itself ended the hold, as no release was sent.
    EXPECT_FALSE(hold->holding);
    auto* window = Zanto::WindowCreator::Instance->GetWindow<Zanto::Pelko::RewardUnlockedWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->RewardName->Text(), "Sunny fur");
    EXPECT_FALSE(Shown(Screen().bottomElements));
    h.Step(10);
    EXPECT_EQ(Coins(), 5); // no spending without a new press
    window->CheckFinishAndClose();
    // Closing moves the display to the next item at once, with no frame stepped, while the bottom
    // elements return a little later.
    EXPECT_EQ(Zanto::Pelko::RewardProgressDisplay::Instance->RewardNameText->Text(), "Party hat");
    h.StepSeconds(1.1);
    EXPECT_TRUE(Shown(Screen().bottomElements));
}

TEST_F(RewardSceneTest, FinishingAPetOpensThePetCompleteWindowWithConfettiForFourSeconds) {
    // Item index 3 is this pet's last and costs 20, which leaves 10 of the 30 coins.
    Open(30, 0, 3);
    Press();
    h.StepUntil([&] { return Coins() == 10; }, 5.0);
    auto* window = Zanto::WindowCreator::Instance->GetWindow<Zanto::Pelko::RewardUnlockedWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Screen().IsDogFinished);
    // With the pet finished, closing leads to the pet's own window, and the hold button, next
    // button and card stay hidden.
    window->CheckFinishAndClose();
    h.Step();
    EXPECT_NE(Zanto::WindowCreator::Instance->GetWindow<Zanto::Pelko::DogCompleteWindow>(), nullptr);
    EXPECT_FALSE(Shown(Screen().holdRewardButton));
    EXPECT_FALSE(Shown(Screen().nextButton));
    EXPECT_FALSE(Shown(Screen().CardParent));
    auto confetti = [] {
        for (auto* particles : engine::FindObjectsOfType<engine::ParticleSystem>())
            if (particles->GetGameObject().Name() == "Confetti") return true;
        return false;
    };
    EXPECT_TRUE(confetti());
    // Just over the four seconds, so that the confetti's last frame has passed.
    h.StepSeconds(4.1);
    EXPECT_FALSE(confetti());
    EXPECT_EQ(PelkoPrefsSaves::CurrentPlayerLevel(), 1);
}

TEST(RewardPercent, RoundsHalfToEvenAndStopsAtAHundred) {
    using Zanto::Pelko::RewardProgressDisplay;
    EXPECT_EQ(RewardProgressDisplay::PercentText(1.0f / 3.0f), "33%");
    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true ties: one goes down to 12,
    // the other up to 38. Plain half-up rounding would give 13 for the first.
    EXPECT_EQ(RewardProgressDisplay::PercentText(0.125f), "12%");
    EXPECT_EQ(RewardProgressDisplay::PercentText(0.375f), "38%");
    EXPECT_EQ(RewardProgressDisplay::PercentText(4.0f / 3.0f), "100%");
}

// The hint hand over "Hold to dress up" leaves every letter of the caption in sight.
TEST_F(RewardSceneTest, TheHintHandCoversNoLetterOfTheHoldCaption) {
    Open(3);
    ASSERT_TRUE(Shown(hold->onboardingHand));
    engine::Transform* caption = hold->GetTransform().Find("Caption");
    ASSERT_NE(caption, nullptr);
    // Only this first frame moves time on. The next two repaint the same moment, so an animation
    // can't pass for a covered letter.
    const framepixels::Frame both = framepixels::Draw(h);
    hold->onboardingHand->SetActive(false);
    const framepixels::Frame captionOnly = framepixels::Draw(h, false);
    caption->GetGameObject().SetActive(false);
    const framepixels::Frame neither = framepixels::Draw(h, false);
    ASSERT_FALSE(both.pixels.empty());
    int letters = 0, covered = 0;
    for (std::size_t i = 0; i < both.pixels.size(); ++i) {
        // A pixel of the caption: it changes when the caption goes. Covered: the hand changes it.
        if (captionOnly.pixels[i] == neither.pixels[i]) continue;
        ++letters;
        if (both.pixels[i] != captionOnly.pixels[i]) ++covered;
    }
    // If the caption weren't drawn, no pixel would count as a letter and the check for zero
    // covered would pass without proving anything.
    EXPECT_GT(letters, 0);
    EXPECT_EQ(covered, 0);
}
