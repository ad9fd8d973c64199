/*
 * Drives the energy bar inside a started level and checks its icons, low-energy warning, purchases
 * and buy hint. Some tests hand the bar a number through UpdateEnergy; others change the board's
 * energy and let the board pass it on, which a purchase needs because it adds to the board. Tuning
 * is changed before the screen or bar that should use it is fetched. Time passes only where a test
 * steps the harness.
 */
#include "game/level/ui/EnergyBar.h"

#include "engine/analytics/Analytics.h"
#include "engine/analytics/RecordingAnalytics.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "tests/game/level/LevelSceneKit.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Zanto::ButtonState;
using Zanto::Economy::Currency;
using Zanto::Vantor::EnergyBar;

namespace {

// Starts the game for each test with a recording analytics backend, and keeps a plain pointer to
// the board that the game created.
class EnergyBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetDebugBuild(true);
        // Installed before the game starts, so nothing sent during the start goes to another
        // backend.
        analytics = &engine::Analytics::Install<engine::RecordingAnalytics>();
        levelkit::StartGame(h);
        board = levelkit::Gameboard::Instance.Get();
    }
    void TearDown() override { engine::Analytics::SetBackend(nullptr); }

    // Reads the animator state of the icons from left to right. In the expectations below, 0 is a
    // held unit, 3 a held unit during the low warning, 4 a spent one and 5 one marked by the
    // highlight.
    static std::vector<int> States(const EnergyBar& bar) {
        std::vector<int> states;
        for (const auto& icon : bar.EnergyIcons())
            states.push_back(icon->GetInteger("State"));
        return states;
    }
    static ButtonState BuyState(const EnergyBar& bar) { return bar.buyEnergyButton->state; }
    // The board at `energy`, relayed to the bar as the board relays it.
    void SetBoardEnergy(int energy) {
        board->ConsumeEnergy(board->EnergyAvailable());
        board->AddEnergy(energy);
    }

    // Declared ahead of the harness, so it is set up earlier and destroyed later than the harness.
    levelkit::FixtureAssetsInForce assets;
    engine::testing::Harness h;
    engine::RecordingAnalytics* analytics = nullptr;
    levelkit::Gameboard* board = nullptr;
};

TEST_F(EnergyBarTest, IconsShowTheStartEnergyAndTheLowWarningComesOnEnteringTheLowRange) {
    // The first test level starts with 4 of 6.
    EnergyBar& bar = *levelkit::Screen().energyBar;
    int warnings = 0;
    bar.lowLevelEvent.Subscribe([&] { ++warnings; });

    ASSERT_EQ(bar.EnergyIcons().size(), 6u);
    EXPECT_EQ(States(bar), (std::vector<int>{0, 0, 0, 0, 4, 4}));
    EXPECT_EQ(bar.moveText->Text(), "4");
    // The warning marks a fall from above the low range, not the level itself.
    EXPECT_FALSE(bar.IsPowerUpLow()); // 4 is low, but setting up is no fall into the range

    struct Step {
        int energy;
        int warningsAfter;
        std::vector<int> states;
    };
    const Step steps[] = {
        {3, 1, {3, 3, 3, 4, 4, 4}}, // entering the low range warns
        {2, 1, {3, 3, 4, 4, 4, 4}}, // staying in it does not
        {6, 1, {0, 0, 0, 0, 0, 0}}, // leaving it clears the warning
        {5, 2, {3, 3, 3, 3, 3, 4}}, // and a new fall warns again
        {9, 2, {0, 0, 0, 0, 0, 0}}, // above the maximum shows the maximum
    };
    // The order of the steps matters, as the expected count depends on the step before: 2 follows
    // 3 and stays silent, while 5 follows 6 and warns.
    for (const Step& step : steps) {
        bar.UpdateEnergy(step.energy, false);
        EXPECT_EQ(warnings, step.warningsAfter) << "energy " << step.energy;
        EXPECT_EQ(States(bar), step.states) << "energy " << step.energy;
    }
    EXPECT_EQ(bar.moveText->Text(), "6");
}

TEST_F(EnergyBarTest, TheLowWarningShowsOnceForItsTimeOnTheScreen) {
    // Starts full, so the drop to 3 counts as entering the low range.
    auto& screen = levelkit::FreshScreen(6);
    screen.energyBar->UpdateEnergy(3, false);
    EXPECT_TRUE(screen.lowLevelFeeback->ActiveSelf());
    h.StepSeconds(1.0);
    screen.LowLevelFeedbackListner(); // a second warning while one shows does not lengthen it
    // This makes 1.4 seconds since the first warning but 0.4 since the second. A timer restarted
    // by the second call would have run for just those 0.4.
    h.StepSeconds(0.4);
    EXPECT_FALSE(screen.lowLevelFeeback->ActiveSelf());
}

// A larger energy cap draws more, smaller icons: every one stays within its row, clear of the buy button.
TEST_F(EnergyBarTest, MoreIconsThanTheRowHoldsAreDrawnSmallerWithinIt) {
    // The cap has to change before the screen is built, because the icons are counted right after.
    levelkit::Tune([](auto& s) { s.maxEnergyAllowed = 12; });
    auto& screen = levelkit::FreshScreen(12);
    h.Step(2);
    EnergyBar& bar = *screen.energyBar;
    ASSERT_EQ(bar.EnergyIcons().size(), 12u);
    auto* row = bar.layoutHolder->GetGameObject().GetComponent<engine::RectTransform>();
    const auto rowCorners = row->GetWorldCorners();
    // Starts at the row's left edge, then carries the right edge of the previous icon. Corner 0 is
    // a left corner and corner 2 a right one; half a unit is allowed for rounding.
    float lastRight = rowCorners[0].x;
    for (const auto& icon : bar.EnergyIcons()) {
        const auto corners = icon->GetGameObject().GetComponent<engine::RectTransform>()->GetWorldCorners();
        EXPECT_GE(corners[0].x, rowCorners[0].x - 0.5f);
        EXPECT_LE(corners[2].x, rowCorners[2].x + 0.5f);
        EXPECT_GE(corners[0].x, lastRight - 0.5f); // side by side, in order
        lastRight = corners[2].x;
    }
}

TEST_F(EnergyBarTest, InfiniteEnergyShowsTheIconStopsTheIconsAndOffersNoPurchase) {
    auto& screen = levelkit::FreshScreen(4, true);
    EnergyBar& bar = *screen.energyBar;
    EXPECT_FALSE(bar.moveText->GetGameObject().ActiveSelf());
    EXPECT_TRUE(bar.infiniteIcon->ActiveSelf());
    for (const auto& icon : bar.EnergyIcons())
        EXPECT_FALSE(icon->Enabled());
    // Four of six leaves room, so a full bar is not what turns the button off here.
    EXPECT_EQ(BuyState(bar), ButtonState::Inactive);
    EXPECT_FALSE(bar.buyEnergyPriceTag->ActiveSelf());
}

TEST_F(EnergyBarTest, BuyingNeedsCoinsAndRoomAddsTheAmountClampedAndCostsTheFullPrice) {
    levelkit::Tune([](auto& s) {
        s.buyEnergyCost = 30;
        s.buyEnergyAmount = 5;
    });
    EnergyBar& bar = *levelkit::Screen().energyBar;
    auto& store = levelkit::Store();
    // Adds the difference to 100, so the sums below hold whatever the purse started with.
    store.AddCurrency(Currency::Coins, 100 - levelkit::Coins());

    SetBoardEnergy(6);
    EXPECT_EQ(BuyState(bar), ButtonState::Inactive); // a full bar: nothing to buy
    // Calls the handler directly, past the inactive button, to show that it refuses by itself.
    bar.BuyEnergyButtonListner();
    EXPECT_EQ(levelkit::Coins(), 100);

    SetBoardEnergy(3);
    EXPECT_EQ(BuyState(bar), ButtonState::Active);
    bar.BuyEnergyButtonListner();
    EXPECT_EQ(board->EnergyAvailable(), 6); // 3 + 5, clamped to the maximum
    EXPECT_EQ(bar.LastEnergyValue(), 6);
    EXPECT_EQ(levelkit::Coins(), 70); // the full price all the same
    // A single event: the refused attempt on the full bar reported nothing.
    EXPECT_EQ(analytics->CustomEvents(), std::vector<std::string>{"BuyEnergy:Level_1"});

    SetBoardEnergy(2);
    store.SpendCurrency(Currency::Coins, 50); // 20 left: too few
    EXPECT_EQ(BuyState(bar), ButtonState::Inactive);
    bar.BuyEnergyButtonListner();
    EXPECT_EQ(board->EnergyAvailable(), 2);
    EXPECT_EQ(levelkit::Coins(), 20);
    // 20 + 10 is exactly the price of 30, and that is enough.
    store.AddCurrency(Currency::Coins, 10); // a currency change re-checks the button
    EXPECT_EQ(BuyState(bar), ButtonState::Active);
}

TEST_F(EnergyBarTest, APurchaseWaitsWhileTheBoardIsBusyAndNotWhileAPowerUpIsSelected) {
    EnergyBar& bar = *levelkit::Screen().energyBar;
    SetBoardEnergy(3);
    // Marks the last two of the three held units, the ones a cost of 2 would take: icons 1 and 2
    // turn to 5 while icon 0 keeps 3.
    bar.HighLightEnergyOn(2);
    EXPECT_EQ(BuyState(bar), ButtonState::Inactive);
    EXPECT_EQ(States(bar), (std::vector<int>{3, 5, 5, 4, 4, 4}));
    bar.HighlightEnergyOff();
    EXPECT_EQ(BuyState(bar), ButtonState::Active);

    board->SwitchBoardState(levelkit::Gameboard::BoardState::BUSY);
    bar.BuyEnergyButtonListner();
    // With energy at 3 there is room to buy, so it is the busy board that holds the purchase back.
    // No event is reported either.
    EXPECT_EQ(board->EnergyAvailable(), 3);
    EXPECT_TRUE(analytics->CustomEvents().empty());
}

// Adds the end of a move, the moment at which the bar decides whether to show the buy hint and
// whether to hold the board.
class BuyHint : public EnergyBarTest {
protected:
    void AtLevelIndex(int index) { levelkit::Levels().SetCurrentLevelIndex(index); }
    // One busy cell is enough for true. Positions without a node are passed over.
    bool AnyCellBusy() const {
        for (int z = 0; z < board->Height(); ++z)
            for (int x = 0; x < board->Width(); ++x)
                if (auto* node = board->GetNode(x, z); node && node->IsBusy()) return true;
        return false;
    }
    // The energy is set before the event fires, because the hint is judged on what is left when
    // the move completes.
    void EndMoveAt(int energy) {
        SetBoardEnergy(energy);
        board->onMoveCompleteEvent.Invoke();
    }
};

TEST_F(BuyHint, OnLevelIndexFiveLowEnergyHoldsTheBoardUntilAPurchase) {
    AtLevelIndex(5);
    EnergyBar& bar = *levelkit::Screen().energyBar;
    auto* powerUps = levelkit::Screen().cardManager->GetComponent<engine::CanvasGroup>();
    // 5 of 6 is already in the low range and still leaves room to buy one unit.
    EndMoveAt(5);
    EXPECT_TRUE(bar.IsBuyHintLocking());
    EXPECT_TRUE(AnyCellBusy());
    EXPECT_FALSE(powerUps->Interactable());
    ASSERT_NE(bar.ActiveOnboardingHand(), nullptr);
    EXPECT_TRUE(bar.ActiveOnboardingHand()->ActiveSelf());

    bar.BuyEnergyButtonListner();
    EXPECT_FALSE(bar.IsBuyHintLocking());
    EXPECT_FALSE(AnyCellBusy());
    EXPECT_TRUE(powerUps->Interactable());
    // The hand is hidden, not discarded, so the pointer stays usable and the same call can show it
    // again below.
    EXPECT_FALSE(bar.ActiveOnboardingHand()->ActiveSelf());

    EndMoveAt(4); // the hold comes once per level
    EXPECT_FALSE(bar.IsBuyHintLocking());
    EXPECT_TRUE(bar.ActiveOnboardingHand()->ActiveSelf());
}

TEST_F(BuyHint, HoldsTheBoardOnlyWhenAPurchaseIsPossible) {
    AtLevelIndex(5);
    // Priced out of reach before the move ends, so the hint comes up with no purchase possible.
    levelkit::Tune([](auto& s) { s.buyEnergyCost = 1000; });
    EnergyBar& bar = *levelkit::Screen().energyBar;
    EndMoveAt(3);
    EXPECT_FALSE(bar.IsBuyHintLocking()); // too few coins: holding the board would leave no way out
    EXPECT_FALSE(AnyCellBusy());
    EXPECT_TRUE(bar.ActiveOnboardingHand()->ActiveSelf());
}

TEST_F(BuyHint, OtherLevelsShowTheHandButNeverHold) {
    EnergyBar& bar = *levelkit::Screen().energyBar;
    AtLevelIndex(4);
    EndMoveAt(3);
    EXPECT_EQ(bar.ActiveOnboardingHand(), nullptr);
    // The index changes under the same bar, which shows that it is looked up at the end of a move
    // and not fixed when the screen is built.
    AtLevelIndex(6);
    EndMoveAt(3);
    ASSERT_NE(bar.ActiveOnboardingHand(), nullptr);
    EXPECT_TRUE(bar.ActiveOnboardingHand()->ActiveSelf());
    EXPECT_FALSE(bar.IsBuyHintLocking());
    // A full bar takes the hand away without a purchase.
    EndMoveAt(6);
    EXPECT_FALSE(bar.ActiveOnboardingHand()->ActiveSelf());
}

} // namespace
