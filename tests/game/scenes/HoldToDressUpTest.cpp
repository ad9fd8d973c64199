// "Hold to dress up" held through the pointer, as a player holds it: the button and the hold behaviour
// beside it on the same object both hear the press, so the pet food earned by the levels is spent.

#include "ScreenTaps.h"

#include "engine/core/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PersistentData.h"
#include "engine/testing/Harness.h"
#include "game/framework/economy/CurrencyManager.h"
#include "game/framework/windows/WindowCreator.h"
#include "game/meta/pets/PelkoPlayerLevelProvider.h"
#include "game/meta/reward/HoldRewardButton.h"
#include "game/meta/reward/RewardUnlockedWindow.h"

#include <gtest/gtest.h>

namespace {

using Zanto::Economy::Currency;
using Zanto::Economy::CurrencyManager;
using Zanto::Pelko::PelkoPlayerLevelProvider;

int Food() {
    return CurrencyManager::Instance->GetAmountOf(Currency::PelkoCoins);
}
const Zanto::Pelko::CurrentPelkoDataInfo& Pet() {
    return *PelkoPlayerLevelProvider::Instance->CurrentDataInfo;
}
bool Shown(const char* name) {
    for (auto* hold : engine::FindObjectsOfType<engine::Selectable>())
        if (hold->GetGameObject().Name() == name) return true;
    return false;
}

TEST(HoldToDressUpTest, HoldingTheButtonSpendsFoodOnThePetsNextItem) {
    engine::testing::Harness h;
    engine::Screen::SetSize(1080, 1920);
    engine::Application::SetDebugBuild(false);
    // New to the pets, past the first level, with the 24 pet food of a few wins.
    engine::PersistentData::WriteAllText(h.DataFolder() / "Levels/VantorLevels.json",
                                         R"({"_levelIndex":1,"_highestLevelIndex":1,"_shownLevelIndex":2})");
    engine::PersistentData::WriteAllText(h.DataFolder() / "Economy/PelkoCoins.json",
                                         R"({"_currency":16,"_amount":24})");
    h.LoadScene("Launch");
    ASSERT_TRUE(h.StepUntil([] { return engine::SceneManager::GetActiveScene()->name == "Home"; }));
    h.StepSeconds(1.0);
    screentaps::Tapper taps(h);
    ASSERT_TRUE(taps.TapControl("DressUpButton"));
    h.StepSeconds(1.0);
    ASSERT_EQ(Pet().CurrentUnlockableIndex, 0);
    ASSERT_EQ(Pet().TotalAmountSpent(), 0);

    auto* hold = engine::FindObjectOfType<Zanto::Pelko::HoldRewardButton>();
    ASSERT_NE(hold, nullptr);
    const screentaps::Box button = screentaps::DrawnBox(hold->GetGameObject());
    taps.Hold(button.Centre(), 5.0); // over the caption "Hold to dress up"

    // The first item costs 10: it is unlocked, and the hold stops there for its window.
    EXPECT_EQ(Food(), 14);
    EXPECT_EQ(Pet().CurrentUnlockableIndex, 1);
    ASSERT_TRUE(Zanto::WindowCreator::Instance->CheckIfAlreadyExists<Zanto::Pelko::RewardUnlockedWindow>());
    ASSERT_TRUE(taps.TapControl("CollectButton"));
    h.StepSeconds(2.0);

    // Held again near its lower left corner, by the paw icon: the rest goes on the next item.
    const glm::vec2 corner = button.min + (button.max - button.min) * 0.15f;
    taps.Hold(corner, 5.0);
    EXPECT_EQ(Food(), 0);
    EXPECT_EQ(Pet().CurrentUnlockableIndex, 1);
    EXPECT_EQ(Pet().CurrentUnlockableProgressInfo().CurrentAmountSpent, 14);
    EXPECT_TRUE(Shown("NextButton"));
    EXPECT_TRUE(h.GetWorld().FatalError().empty());
}

} // namespace
