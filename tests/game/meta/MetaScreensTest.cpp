// Every coin path of the meta screens, played through the pointer on the shipped assets, with the saves
// read back from disk once the screen has been left.

#include "MetaScreens.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/framework/economy/CurrencyEvents.h"
#include "game/framework/gamelevels/LevelManager.h"
#include "game/framework/ui/progress/ProgressDisplay.h"
#include "game/meta/background/BackgroundManager.h"
#include "game/meta/petdisplay/DisplayArrowsController.h"
#include "game/meta/petdisplay/PelkosDisplayController.h"
#include "game/meta/pets/PelkoPrefsSaves.h"
#include "game/meta/slots/SlotMachineController.h"
#include "game/meta/slots/SlotMachineProvider.h"
#include "game/meta/slots/SlotMachineResultController.h"
#include "game/meta/slots/SpinCounterController.h"
#include "game/meta/world/MetaWorldController.h"
#include "game/meta/world/PrefsSaves.h"

#include <map>
#include <string>

using Zanto::Economy::Currency;
using Zanto::Pelko::BackgroundManager;

namespace {

// Adds the readings and the rigged spin that the coin tests share. Scene objects are looked up by
// name path at the moment of asking, so the helpers can be used again after a scene change without
// holding on to old objects.
class MetaCoinsTest : public metatest::MetaScreens {
protected:
    // A missing object or label gives the text "(no label ...)" rather than a crash, so a failed
    // price check says which path was not found. Inactive objects are read too, so a price read
    // here doesn't prove that it is on show.
    std::string PriceShown() { return TextOf("BuyTheme/Active/Price"); }
    // A model without a "Body" child counts as not shown. The whole parent chain has to be active,
    // so hiding the model hides the body as well.
    static bool BodyShown(Zanto::Pelko::MetaWorldBuilding& building) {
        engine::Transform* body = building.model->GetTransform().Find("Body");
        return body && body->GetGameObject().ActiveInHierarchy();
    }
    // The next spin lands on these symbols of the machine's list, one per reel.
    void ForceSpin(std::vector<int> symbols) {
        // The machine has to exist, so the slot scene must be open before a spin is forced. The
        // assertion returns from this helper only; the calling test carries on after it.
        auto* machine = Zanto::Pelko::SlotMachineProvider::Instance->CurrenctSlotMachine();
        ASSERT_NE(machine, nullptr);
        const auto all = machine->Config->allSlotDatas->slotDatas;
        // The callback runs later, when the spin's result is drawn, so it captures the symbol list
        // and the indices by value. The indices are not range-checked and must lie within the
        // machine's list.
        Zanto::Pelko::SlotMachineResultController::Instance->forcingMethods.push_back(
            [all, symbols](std::vector<Zanto::Pelko::SlotDataPtr>& result) {
                for (int i : symbols)
                    result.push_back(all[static_cast<size_t>(i)]);
            });
    }
};

} // namespace

TEST_F(MetaCoinsTest, ABoughtThemeIsKeptWhenHomeIsLeftAtOnce) {
    Launch(500);
    ASSERT_EQ(Active(), "Home");
    EXPECT_EQ(PriceShown(), "200");
    Tap("BuyTheme/Active");
    // The price is taken with the tap and not at the end of the fill: 500 - 200 = 300.
    EXPECT_EQ(Held(Currency::Coins), 300);
    // Play before the panel's fill has ended.
    Leave("PlayButton", "Level");
    // These two are read from the file before any pause is raised, so the purchase must already
    // have been written when Home was left. A missing key reads as no value, which differs from 0,
    // so the second check also needs the key to be present.
    EXPECT_EQ(SavedPreference(std::string(BackgroundManager::CURRENT_BACKGROUND)), 1);
    EXPECT_EQ(SavedPreference(std::string(BackgroundManager::UNLOCK_STATUS)), 0);
    // The balance is read only after a pause, because the store may hold its write back until
    // then.
    EXPECT_EQ(OnDiskAfterPause("Coins"), 300);

    // Home again: the theme bought is the backdrop, and the next one is on sale.
    Open("Home");
    // Home is loaded afresh here, so the index and the backdrop colour come from what was kept,
    // not from the panel that sold the theme.
    EXPECT_EQ(BackgroundManager::Instance->bgIndex, 1);
    EXPECT_EQ(Find("Backdrop")->GetComponent<engine::Image>()->GetColor(),
              BackgroundManager::Instance->CurrentBackground().texture);
    EXPECT_EQ(PriceShown(), "250");
}

TEST_F(MetaCoinsTest, TheThemeButtonChargesThePriceOfTheThemeItUnlocksAndStopsWhenNoneIsLeft) {
    Launch(1000);
    Tap("BuyTheme/Active");
    // Each purchase is charged at the price on show before the tap: 1000 - 200 = 800 here, then
    // 800 - 250 = 550 for the second theme.
    EXPECT_EQ(Held(Currency::Coins), 800);
    EXPECT_EQ(PriceShown(), "250");
    auto* unlock = Find("ThemesPanel")->GetComponent<engine::Animator>();
    ASSERT_NE(unlock, nullptr);
    // The flag is up as soon as the tap has run, while the animator needs a few frames more to
    // enter the state of the same name. That is why two frames are stepped between the two checks.
    EXPECT_TRUE(unlock->GetBool("Unlocked"));
    h.Step(2);
    EXPECT_TRUE(unlock->IsInState("Unlocked"));
    // Once the fill has reached the top, the backdrop is the new theme and the panel shows the next one.
    h.StepSeconds(1.2);
    EXPECT_FALSE(unlock->GetBool("Unlocked"));
    EXPECT_EQ(Find("Backdrop")->GetComponent<engine::Image>()->GetColor(),
              BackgroundManager::Instance->CurrentBackground().texture);
    // The percentage belongs to the theme now on sale, so it starts again from zero.
    EXPECT_EQ(BackgroundManager::Instance->percentageBox->Text(), "0% completed");

    Tap("BuyTheme/Active");
    EXPECT_EQ(Held(Currency::Coins), 550);
    EXPECT_EQ(BackgroundManager::Instance->bgIndex, 2);
    // The last theme: nothing left to sell, whatever the player holds.
    EXPECT_FALSE(Shown("BuyTheme/Active"));
    EXPECT_TRUE(Shown("BuyTheme/Inactive"));
    // The first tap falls while the fill of the last purchase is still running and the second
    // after it has ended, so neither moment may charge the player.
    Tap("BuyTheme/Inactive");
    h.StepSeconds(1.5);
    Tap("BuyTheme/Inactive");
    EXPECT_EQ(Held(Currency::Coins), 550);
    Leave("SlotsButton", "SlotMachine");
    EXPECT_EQ(SavedPreference(std::string(BackgroundManager::CURRENT_BACKGROUND)), 2);
    EXPECT_EQ(OnDiskAfterPause("Coins"), 550);
}

TEST_F(MetaCoinsTest, BuiltPlotsOfferNothingAndTheBuildButtonGoesOnceTheWorldIsFull) {
    // The plots are saved as built before the launch, so the world finds them when it loads. Slots
    // 0 to 4 of world 0 are filled, which leaves slot 5 as the single plot on offer.
    for (int slot = 0; slot < 5; ++slot)
        Zanto::Pelko::PrefsSaves::SavePlayerWorldBuilding(0, slot, true);
    Launch(500);
    Open("MetaWorld");
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_FALSE(Shown("Slot" + std::to_string(slot) + "/ChooseToBuy")) << slot;
    EXPECT_TRUE(Shown("Slot5/ChooseToBuy"));
    EXPECT_EQ(TextOf("Counter/Count"), "5/6");

    Tap("BuildButton/Active");
    // The last plot costs 120: 500 - 120 = 380.
    EXPECT_EQ(Held(Currency::Coins), 380);
    EXPECT_EQ(TextOf("Counter/Count"), "6/6");
    // The whole button goes, not just its active face. The taps below can still aim at it because
    // the lookup also returns inactive objects, with their rectangles.
    EXPECT_FALSE(Shown("BuildButton"));
    EXPECT_FALSE(Shown("Slot5/ChooseToBuy"));
    // Where the button was, taps buy nothing.
    for (int i = 0; i < 3; ++i)
        Tap("BuildButton/Active");
    EXPECT_EQ(Held(Currency::Coins), 380);
    Leave("HomeButton", "Home");
    EXPECT_EQ(SavedPreference(Zanto::Pelko::PrefsSaves::PlayerWorldKey(0, 5)), 1);
    EXPECT_EQ(OnDiskAfterPause("Coins"), 380);

    // Back again: a full world with its button gone from the start.
    Open("MetaWorld");
    // The scene is built again from the saves, so this covers a world that starts full as well as
    // one that becomes full.
    EXPECT_FALSE(Shown("BuildButton"));
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_FALSE(Shown("Slot" + std::to_string(slot) + "/ChooseToBuy")) << slot;
}

TEST_F(MetaCoinsTest, ASpinLeftWhileTheReelsTurnIsPaidAsTheScreenGoes) {
    Launch(50, 3);
    Open("SlotMachine");
    h.Step(2);
    ForceSpin({0, 1, 2});
    Tap("SpinButton/Active");
    // The spin is spent when the reels start, before there is any result: 3 - 1 = 2.
    EXPECT_EQ(Held(Currency::Spin), 2);
    h.StepSeconds(1.0);
    // After one second nothing has been paid yet. The 10 coins found below can therefore only have
    // come from leaving the screen.
    EXPECT_EQ(Held(Currency::Coins), 50);
    Leave("HomeButton", "Home");
    EXPECT_EQ(Held(Currency::Coins), 60);
    EXPECT_EQ(OnDiskAfterPause("Coins"), 60);
    // No second pause is needed, since the one raised for the coins has given the store its moment
    // to write the spins too.
    EXPECT_EQ(OnDisk("Spin"), 2);
    // Paid once: nothing more comes later.
    h.StepSeconds(8.0);
    // A payout still waiting on the reels' own timing would show up here as a second 10 coins.
    EXPECT_EQ(Held(Currency::Coins), 60);
}

TEST_F(MetaCoinsTest, AFinishedSpinShowsWhatItWonAndTheCounterFillMoves) {
    Launch(50, 3);
    Open("SlotMachine");
    h.Step(2);
    auto* counter = engine::FindObjectOfType<Zanto::Pelko::SpinCounterController>();
    ASSERT_NE(counter, nullptr);
    // The fill is the spins held over five: 3 / 5 = 0.6.
    EXPECT_FLOAT_EQ(counter->progressDisplay->CurrentProgress, 0.6f);
    ForceSpin({1, 1, 2});
    // No frames are added after the tap, so that the fill is caught while it is still moving. The
    // count changes at once, and the fill has yet to come down from 0.6 to 0.4.
    Tap("SpinButton/Active", 0);
    EXPECT_EQ(TextOf("SpinCounter/Count"), "2/5");
    // The fill moves toward 2/5 over a few frames rather than jumping there.
    EXPECT_GT(counter->progressDisplay->CurrentProgress, 0.4f);
    h.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(counter->progressDisplay->CurrentProgress, 0.4f);
    EXPECT_FALSE(Shown("Result/Content"));
    // The machine accepting a spin again marks the end of the last one, with its payout done. The
    // 15 seconds are only an upper limit.
    ASSERT_TRUE(h.StepUntil(
        [] { return Zanto::Pelko::SlotMachineProvider::Instance->CurrenctSlotMachine()->canSpin; }, 15.0));
    EXPECT_EQ(Held(Currency::Coins), 60);
    EXPECT_TRUE(Shown("Result/Content"));
    EXPECT_EQ(TextOf("Result/Content/Text"), "+10 coins");

    // A full line says so (the game's own symbols pay nothing for it).
    ForceSpin({3, 3, 3});
    Tap("SpinButton/Active");
    // The earlier result is cleared when the new spin starts, so the text read after the wait
    // belongs to this spin. The machine must also have stopped accepting spins by now, or the wait
    // below would end at once.
    EXPECT_FALSE(Shown("Result/Content"));
    ASSERT_TRUE(h.StepUntil(
        [] { return Zanto::Pelko::SlotMachineProvider::Instance->CurrenctSlotMachine()->canSpin; }, 15.0));
    EXPECT_EQ(TextOf("Result/Content/Text"), "Full line!");
    EXPECT_EQ(Held(Currency::Coins), 60);
}

TEST_F(MetaCoinsTest, TheSecondaryPointerBuysAndStartsASpinOnlyWhenOneCanBeSpent) {
    Launch(50, 1);
    Open("SlotMachine");
    h.Step(2);
    auto* machine = Zanto::Pelko::SlotMachineProvider::Instance->CurrenctSlotMachine();
    // Press and release go into separate frames, and the release copies the press so that its
    // position and button match. No button of the screen is looked up for this click.
    auto secondaryClick = [this] {
        engine::InputEvent down;
        down.type = engine::InputEvent::Type::PointerDown;
        down.position = {100, 100};
        down.button = 1;
        engine::Input::Queue(down);
        h.Step();
        engine::InputEvent up = down;
        up.type = engine::InputEvent::Type::PointerUp;
        engine::Input::Queue(up);
        h.Step();
    };
    ForceSpin({0, 1, 2});
    secondaryClick();
    // The single spin is gone and the machine is busy, which shows that the click both paid for a
    // spin and started it.
    EXPECT_EQ(Held(Currency::Spin), 0);
    EXPECT_FALSE(machine->canSpin);
    ASSERT_TRUE(h.StepUntil([machine] { return machine->canSpin; }, 15.0));
    EXPECT_EQ(Held(Currency::Coins), 60);
    secondaryClick();
    // With no spins left the click must do nothing: the count stays at 0 instead of going
    // negative, and the machine stays ready.
    EXPECT_EQ(Held(Currency::Spin), 0);
    EXPECT_TRUE(machine->canSpin);
}

TEST_F(MetaCoinsTest, ThePetBrowserArrowsFollowThePetOnShow) {
    // The level is saved before the launch so that pet 1 is the current one. It has a neighbour on
    // each side, so both arrows show and one tap either way reaches an end.
    engine::Preferences::SetInt(Zanto::Pelko::PelkoPrefsSaves::kPlayerLevel, 1);
    Launch(50);
    Tap("PetsButton");
    ASSERT_TRUE(Shown("LeftArrow"));
    ASSERT_TRUE(Shown("RightArrow"));
    Tap("LeftArrow");
    EXPECT_EQ(Zanto::Pelko::PelkosDisplayController::Instance->CurrentDogIndex, 0);
    EXPECT_FALSE(Shown("LeftArrow"));
    Tap("BackButton");
    Tap("PetsButton");
    // The current pet again, with its own arrows.
    EXPECT_EQ(Zanto::Pelko::PelkosDisplayController::Instance->CurrentDogIndex, 1);
    EXPECT_TRUE(Shown("LeftArrow"));
    EXPECT_TRUE(Shown("RightArrow"));
    Tap("RightArrow");
    EXPECT_FALSE(Shown("RightArrow"));
    EXPECT_TRUE(Shown("LeftArrow"));
}

TEST_F(MetaCoinsTest, TheHammerOnARivalsBuildingRaidsIt) {
    Launch(50);
    Open("MetaWorld");
    Tap("VisitButton");
    // Which rival plots can be attacked is not fixed by the test, so it takes the first slot
    // showing a hammer and fails if there is none.
    int target = -1;
    for (int slot = 0; slot < 6 && target < 0; ++slot)
        if (Shown("Slot" + std::to_string(slot) + "/Attack")) target = slot;
    ASSERT_GE(target, 0);
    const std::string slot = "Slot" + std::to_string(target);
    Tap(slot + "/Attack");
    // One raid uses up the visit: the hammers go from every plot, not only from the one that was
    // hit.
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(Shown("Slot" + std::to_string(i) + "/Attack")) << i;
    auto* building = Find(slot)->GetComponent<Zanto::Pelko::MetaWorldBuilding>();
    // The outcome isn't forced, so the log tells which one happened. A defended building must
    // still stand with its body visible, and the checks for a fall don't apply.
    if (h.Logs().Contains("ENEMY DEFENDED")) {
        EXPECT_TRUE(building->State);
        EXPECT_TRUE(BodyShown(*building));
        return;
    }
    // Knocked down: the model tips over and is gone, in a puff of dust.
    EXPECT_FALSE(building->State);
    EXPECT_TRUE(building->model->anim->IsInState("KnockedDown"));
    EXPECT_TRUE(Shown(slot + "/BuildingPuff"));
    // The body stays through the fall and is hidden after it, so the check has to wait for the
    // animation.
    h.StepSeconds(1.0);
    EXPECT_FALSE(BodyShown(*building));
}

TEST_F(MetaCoinsTest, ABuildingRisesWithItsEffectAndTheWorldKnowsItsId) {
    Launch(500);
    Open("MetaWorld");
    auto* world = engine::FindObjectOfType<Zanto::Pelko::MetaWorldController>();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->WorldId, 0);
    // The cheapest plot (Tree, 30) is chosen from the start.
    Tap("BuildButton/Active");
    EXPECT_EQ(Held(Currency::Coins), 470);
    // The tree stands on slot 1, and its cost gives 500 - 30 = 470.
    auto* tree = Find("Slot1")->GetComponent<Zanto::Pelko::MetaWorldBuilding>();
    EXPECT_TRUE(tree->State);
    EXPECT_TRUE(tree->model->anim->IsInState("Built"));
    EXPECT_TRUE(Shown("Slot1/BuildingSparkle"));
    // The rise and its sparkle are over within two seconds, after which the building settles into
    // its resting state.
    h.StepSeconds(2.0);
    EXPECT_TRUE(tree->model->anim->IsInState("Standing"));
    EXPECT_TRUE(BodyShown(*tree));
    EXPECT_FALSE(Shown("Slot1/BuildingSparkle"));
}

TEST_F(MetaCoinsTest, ThePetBlinksTalksAndPlaysItsLoveAnimationAndEachPetHasItsOwnLook) {
    Launch(50);
    auto* display = Zanto::Pelko::PelkosDisplayController::Instance.Get();
    auto* pet = display->CurrentDog.Get();
    ASSERT_NE(pet, nullptr);
    const auto& mats = *pet->materialsSettings;
    using Zanto::Pelko::PelkoController;
    // The resting colours are copied before anything animates. They are what the eyes and mouth
    // must return to after a blink, a word and the love animation.
    const engine::Color eyes = pet->currentEyesMat, mouth = pet->currentMouthMat;
    // A blink, and the eyes the pet has come back.
    ASSERT_TRUE(
        h.StepUntil([&] { return pet->SlotColor(PelkoController::kEyesSlot) == mats.closedEyesMat; }, 5));
    // The short limit matters: closed eyes have to open again within half a second, while the wait
    // for a blink to begin may take up to five.
    ASSERT_TRUE(h.StepUntil([&] { return pet->SlotColor(PelkoController::kEyesSlot) == eyes; }, 0.5));
    ASSERT_TRUE(h.StepUntil(
        [&] { return pet->SlotColor(PelkoController::kMouthSlot) == mats.openMouthSmallMat; }, 5));
    ASSERT_TRUE(h.StepUntil([&] { return pet->SlotColor(PelkoController::kMouthSlot) == mouth; }, 0.5));

    pet->PlayLoveAnimation();
    h.Step(6);
    EXPECT_TRUE(pet->anim->IsInState("Love"));
    EXPECT_EQ(pet->SlotColor(PelkoController::kMouthSlot), mats.openMouthBigMat);
    EXPECT_EQ(pet->SlotColor(PelkoController::kEyesSlot), mats.closedEyesMat);
    h.StepSeconds(1.8);
    EXPECT_TRUE(pet->anim->IsInState("Idle"));
    EXPECT_EQ(pet->SlotColor(PelkoController::kMouthSlot), mouth);
    EXPECT_EQ(pet->SlotColor(PelkoController::kEyesSlot), eyes);

    // Biscuit's floppy ears, then Mochi's round ones, each in its own colour.
    auto ears = [&] { return display->CurrentDog->earRenderers[0].Get(); };
    EXPECT_EQ(ears()->GetColor(), display->CurrentDogData->Look.EarColor);
    const glm::vec2 floppy = ears()->GetGameObject().GetComponent<engine::RectTransform>()->SizeDelta();
    Tap("PetsButton");
    Tap("RightArrow");
    EXPECT_EQ(display->CurrentDogData->DogName, "Mochi");
    EXPECT_EQ(ears()->GetColor(), display->CurrentDogData->Look.EarColor);
    // The colour must also differ from a default look's. Otherwise the match above could pass with
    // a pet whose look was never set.
    EXPECT_NE(ears()->GetColor(), Zanto::Pelko::PetLook{}.EarColor);
    EXPECT_NE(ears()->GetGameObject().GetComponent<engine::RectTransform>()->SizeDelta(), floppy);
}

namespace {

// Every change of a currency's balance, as the store reports it.
struct Ledger {
    // The callbacks capture this object's address, so a ledger must stay where it was built. They
    // add up the amount of each change and ignore the middle argument.
    Ledger() {
        gained = Zanto::Economy::CurrencyEvents::OnCurrencyGained.Subscribe(
            [this](Currency c, int, int amount) { earned[static_cast<int>(c)] += amount; });
        spent = Zanto::Economy::CurrencyEvents::OnCurrencySpent.Subscribe(
            [this](Currency c, int, int amount) { paid[static_cast<int>(c)] += amount; });
    }
    // Unsubscribing here keeps later currency events from calling into a destroyed ledger.
    ~Ledger() {
        Zanto::Economy::CurrencyEvents::OnCurrencyGained.Unsubscribe(gained);
        Zanto::Economy::CurrencyEvents::OnCurrencySpent.Unsubscribe(spent);
    }
    int Earned(Currency c) { return earned[static_cast<int>(c)]; }
    int Spent(Currency c) { return paid[static_cast<int>(c)]; }
    int Net(Currency c) { return Earned(c) - Spent(c); }
    // Keyed by the currency's number. Looking up a currency that never changed creates a zero
    // entry, so its totals read as 0.
    std::map<int, int> earned, paid;
    int gained = 0, spent = 0;
};

} // namespace

TEST_F(MetaCoinsTest, OverASessionTheCoinsEarnedLessTheCoinsSpentAreTheChangeOnDisk) {
    Launch(400, 3);
    // Created after the launch, so the starting balances are not counted as earnings and have to
    // be added back in the final sums.
    Ledger ledger;
    // The level is completed by a direct call instead of being played. An assertion that fails in
    // here ends only this lambda, and the session goes on.
    auto winLevel = [this] {
        Leave("PlayButton", "Level");
        ASSERT_TRUE(h.StepUntil([] { return Zanto::LevelManager::Instance != nullptr; }, 5.0));
        h.StepSeconds(1.0);
        Zanto::LevelManager::Instance->LevelCompleted();
        ASSERT_TRUE(h.StepUntil([this] { return Shown("ContinueButton"); }, 10.0));
        h.StepSeconds(1.0);
        Leave("ContinueButton", "Home");
    };
    winLevel();
    // A theme bought and Home left at once.
    Tap("BuyTheme/Active", 0);
    Leave("SlotsButton", "SlotMachine");
    // A spin, left while the reels turn.
    h.Step(2);
    Tap("SpinButton/Active");
    h.StepSeconds(0.5);
    Leave("HomeButton", "Home");
    // A building, then a raid on a rival, left straight after.
    Leave("WorldButton", "MetaWorld");
    Tap("BuildButton/Active", 0);
    Tap("VisitButton");
    // Only the first plot with a hammer is attacked, and whether the raid succeeds is not checked.
    // If no hammer shows, the session goes on without a raid.
    for (int slot = 0; slot < 6; ++slot)
        if (Shown("Slot" + std::to_string(slot) + "/Attack")) {
            Tap("Slot" + std::to_string(slot) + "/Attack", 0);
            break;
        }
    Leave("HomeButton", "Home");
    // The dress-up screen, then another win and a theme bought on the way back in.
    Leave("DressUpButton", "Reward");
    Leave("HomeButton", "Home");
    winLevel();
    Tap("BuyTheme/Active", 0);
    Leave("PlayButton", "Level");
    // A full spin, left the moment it has paid.
    Open("SlotMachine");
    h.Step(2);
    Tap("SpinButton/Active");
    ASSERT_TRUE(h.StepUntil(
        [] { return Zanto::Pelko::SlotMachineProvider::Instance->CurrenctSlotMachine()->canSpin; }, 15.0));
    Leave("HomeButton", "Home");

    // Two wins, two spins, two themes (200 + 250) and a building (Tree, 30).
    EXPECT_EQ(ledger.Spent(Currency::Coins), 480);
    // The reels are not forced in this session, so the winnings vary and only a lower limit can be
    // checked.
    EXPECT_GE(ledger.Earned(Currency::Coins), 20);
    EXPECT_EQ(ledger.Spent(Currency::Spin), 2);
    EXPECT_GT(ledger.Earned(Currency::PelkoCoins), 0);
    // The file must agree with the events. If 100 coins were earned, for example, it would hold
    // 400 + 100 - 480 = 20.
    EXPECT_EQ(OnDiskAfterPause("Coins"), 400 + ledger.Net(Currency::Coins));
    EXPECT_EQ(OnDisk("Spin"), 3 + ledger.Net(Currency::Spin));
    // The launch writes no balance for this currency. The sum therefore starts from 0, and a
    // missing file counts as 0 too.
    EXPECT_EQ(OnDisk("PelkoCoins").value_or(0), ledger.Net(Currency::PelkoCoins));
    EXPECT_EQ(SavedPreference(std::string(BackgroundManager::CURRENT_BACKGROUND)), 2);
    EXPECT_EQ(SavedPreference(Zanto::Pelko::PrefsSaves::PlayerWorldKey(0, 1)), 1);
}
