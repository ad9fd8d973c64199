/*
 * Checks how spending PelkoCoins fills a pet's items, unlocks them and moves on to the next pet,
 * and how the award of that currency is worked out. The fixture turns each event into a short text
 * in one shared list, so a single comparison covers which events came, their values and their
 * order. Tests empty that list before the step they examine. Saved numbers are set before the
 * launch, or before the pet info is generated again, which plays the part of a restart. Broken
 * assets and the bare cost arithmetic are tested apart from that flow.
 */
#include "game/meta/pets/PelkoPlayerLevelProvider.h"

#include "MetaFixture.h"
#include "engine/storage/ConfigError.h"
#include "game/framework/economy/CurrencyEvents.h"
#include "game/meta/pets/PelkoEvents.h"
#include "game/meta/pets/PelkoPrefsSaves.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Zanto::Economy::Currency;
using Zanto::Pelko::PelkoEvents;
using Zanto::Pelko::PelkoPrefsSaves;

namespace {

// The %g format keeps six significant digits and drops trailing zeros, so 0.2f reads "0.2" and
// 1.0f reads "1". The expected lists can then be written as plain text.
std::string Num(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

// Records the pet events and the store's update, in the order they are raised.
class PetsTest : public metatest::MetaFixture {
protected:
    // Listening starts before the launch, so events from the launch and from the coins given are
    // recorded too. That is why tests call Take() before the spend they want to look at.
    void SetUp() override {
        MetaFixture::SetUp();
        ids.push_back(PelkoEvents::OnUnlockableProgressUpdate.Subscribe(
            [this](float p) { events.push_back("item " + Num(p)); }));
        ids.push_back(
            PelkoEvents::OnLevelProgress.Subscribe([this](float p) { events.push_back("pet " + Num(p)); }));
        // The item index is read while the event is being raised. "unlock Hat at 0" thus proves
        // that listeners hear of the unlock before the index moves on to the next item.
        ids.push_back(PelkoEvents::OnItemUnlocked.Subscribe([this](const auto& item) {
            events.push_back("unlock " + item->ItemName + " at " +
                             std::to_string(Pets().CurrentDataInfo->CurrentUnlockableIndex));
        }));
        ids.push_back(PelkoEvents::OnDogFinished.Subscribe(
            [this](const auto& pet) { events.push_back("finished " + pet->DogName); }));
        ids.push_back(PelkoEvents::OnPlayerLevelTransition.Subscribe(
            [this](int level) { events.push_back("transition " + std::to_string(level)); }));
        // Filtered to the pets' currency. Its place at the end of each expected list shows that
        // the store reports the new balance after the pet events have run.
        updated = Zanto::Economy::CurrencyEvents::OnCurrencyUpdated.Subscribe([this](Currency c, int) {
            if (c == Currency::PelkoCoins) events.push_back("updated");
        });
    }
    // The positions in ids follow the order of subscription in SetUp, so a new subscription must
    // be added at the same place in both. All are removed before the base fixture is torn down,
    // because the callbacks point into this object.
    void TearDown() override {
        PelkoEvents::OnUnlockableProgressUpdate.Unsubscribe(ids[0]);
        PelkoEvents::OnLevelProgress.Unsubscribe(ids[1]);
        PelkoEvents::OnItemUnlocked.Unsubscribe(ids[2]);
        PelkoEvents::OnDogFinished.Unsubscribe(ids[3]);
        PelkoEvents::OnPlayerLevelTransition.Unsubscribe(ids[4]);
        Zanto::Economy::CurrencyEvents::OnCurrencyUpdated.Unsubscribe(updated);
        MetaFixture::TearDown();
    }
    // Returns what has been recorded and leaves the list empty, so each comparison covers only the
    // events since the last call.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
    std::vector<int> ids;
    int updated = 0;
};

} // namespace

TEST_F(PetsTest, SpendsCountTowardItemsThenMoveOnToTheNextPetInOrder) {
    Launch();
    Give(10);
    Take();
    Spend(1);
    // The first item costs 2 and the whole pet 5, so one coin gives 1/2 = 0.5 and 1/5 = 0.2.
    EXPECT_EQ(Take(), (std::vector<std::string>{"item 0.5", "pet 0.2", "updated"}));
    Spend(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"item 1", "pet 0.4", "unlock Hat at 0", "updated"}));
    EXPECT_EQ(PelkoPrefsSaves::CurrentUnlockableIndex(), 1);
    // An unlock removes the saved amount altogether, so the next item starts from nothing.
    EXPECT_FALSE(engine::Preferences::HasKey(PelkoPrefsSaves::kAmountSpent));
    Spend(3);
    // The second item costs 3: 3/3 = 1 for the item and (2 + 3)/5 = 1 for the pet. The last unlock
    // finishes the pet, and only then is the move to the next level announced.
    EXPECT_EQ(Take(), (std::vector<std::string>{"item 1", "pet 1", "unlock Fur at 1", "finished First",
                                                "transition 1", "updated"}));
    EXPECT_EQ(PelkoPrefsSaves::CurrentPlayerLevel(), 1);
    EXPECT_EQ(PelkoPrefsSaves::CurrentUnlockableIndex(), 0);
    EXPECT_FALSE(engine::Preferences::HasKey(PelkoPrefsSaves::kAmountSpent));
    EXPECT_EQ(Pets().CurrentDataInfo->CurrentData->DogName, "Second");
    EXPECT_EQ(Pets().CurrentDataInfo->TotalAmountSpent(), 0);

    // Spending another currency must not count toward a pet.
    Store().SpendCurrency(Currency::Coins, 5);
    EXPECT_TRUE(Take().empty());
}

TEST_F(PetsTest, TheAmountIsOnDiskAtEverySpendAndAKillAfterAnUnlockStartsTheNextItemAtZero) {
    Launch();
    Give(10);
    Spend(1);
    EXPECT_EQ(PelkoPrefsSaves::CurrentAmountSpentOnUnlockable(), 1);
    Spend(1); // unlocks item 0; then the game is killed
    EXPECT_FALSE(engine::Preferences::HasKey(PelkoPrefsSaves::kAmountSpent));
    Pets().GenerateNewInfo();
    EXPECT_EQ(Pets().CurrentDataInfo->CurrentUnlockableIndex, 1);
    EXPECT_EQ(Pets().CurrentDataInfo->CurrentUnlockableProgressInfo().CurrentAmountSpent, 0);
    // The total still includes the 2 paid for the finished item, although the amount on the
    // current item is 0.
    EXPECT_EQ(Pets().CurrentDataInfo->TotalAmountSpent(), 2);
    Spend(2);
    h.GetWorld().RaisePause(true);
    EXPECT_EQ(PelkoPrefsSaves::CurrentAmountSpentOnUnlockable(), 2);
}

TEST_F(PetsTest, AFinishedLastPetAnnouncesItsLastItemAndTheFinishAgainOnEveryLaterSpend) {
    engine::Preferences::SetInt(PelkoPrefsSaves::kPlayerLevel, 1);
    Launch();
    Give(20);
    Take();
    Spend(5);
    // This pet has one item costing 4, and progress is not capped: 5/4 = 1.25. With no pet after
    // it there is no transition event, and the level stays at 1.
    EXPECT_EQ(Take(), (std::vector<std::string>{"item 1.25", "pet 1.25", "unlock Eyes at 0",
                                                "finished Second", "updated"}));
    EXPECT_EQ(PelkoPrefsSaves::CurrentPlayerLevel(), 1);
    // Unlike an ordinary unlock, the last one keeps its saved amount, which goes on growing with
    // each spend.
    EXPECT_EQ(PelkoPrefsSaves::CurrentAmountSpentOnUnlockable(), 5);
    Spend(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"item 1.5", "pet 1.5", "unlock Eyes at 0", "finished Second",
                                                "updated"}));
    EXPECT_EQ(PelkoPrefsSaves::CurrentAmountSpentOnUnlockable(), 6);
    // After a restart the amount stands as saved, past the cost, and the next spend unlocks again.
    Pets().GenerateNewInfo();
    EXPECT_TRUE(Pets().IsLastPetFinished());
    EXPECT_EQ(Pets().CurrentDataInfo->TotalAmountSpent(), 6);
    Spend(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"item 1.75", "pet 1.75", "unlock Eyes at 0",
                                                "finished Second", "updated"}));
    EXPECT_EQ(PelkoPrefsSaves::CurrentPlayerLevel(), 1);
}

TEST_F(PetsTest, SavedNumbersOutOfRangeAreClampedAndLogged) {
    engine::Preferences::SetInt(PelkoPrefsSaves::kPlayerLevel, 7);
    engine::Preferences::SetInt(PelkoPrefsSaves::kUnlockableIndex, 3);
    engine::Preferences::SetInt(PelkoPrefsSaves::kAmountSpent, -4);
    Launch();
    EXPECT_EQ(Pets().CurrentDataInfo->CurrentData->DogName, "Second");
    // The item index is limited by the pet that the corrected level selects. That pet has a single
    // item, so 3 becomes 0, and the negative amount becomes 0 as well.
    EXPECT_EQ(Pets().CurrentDataInfo->CurrentUnlockableIndex, 0);
    EXPECT_EQ(Pets().CurrentDataInfo->TotalAmountSpent(), 0);
    EXPECT_TRUE(h.Logs().Contains("Saved pet level 7 is out of range; using 1"));
    EXPECT_TRUE(h.Logs().Contains("Saved item index 3 is out of range; using 0"));
}

TEST_F(PetsTest, BrokenPetDataIsRefusedNamingTheField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // In turn: no items at all, fewer costs than items, an item costing 0, and a pet costing 0.
    // The second string of each case is the field that the error has to name.
    const Case cases[] = {
        {R"({"type":"PelkoData","AllUnlockables":[],"CostToFinishLevel":5,"costForEachUnlockable":[2]})",
         "AllUnlockables"},
        {R"({"type":"PelkoData","AllUnlockables":["Pets/Hat","Pets/Fur"],"CostToFinishLevel":5,)"
         R"("costForEachUnlockable":[2]})",
         "costForEachUnlockable"},
        {R"({"type":"PelkoData","AllUnlockables":["Pets/Hat"],"CostToFinishLevel":5,"costForEachUnlockable":[0]})",
         "costForEachUnlockable"},
        {R"({"type":"PelkoData","AllUnlockables":["Pets/Hat"],"CostToFinishLevel":0,"costForEachUnlockable":[2]})",
         "CostToFinishLevel"},
    };
    for (const Case& c : cases) {
        WriteAsset("Pets/Broken", c.json);
        // Every case is written to the same path, so the cache is emptied to make the load read
        // the new text and not an earlier result.
        engine::Assets::ClearCache();
        try {
            engine::Assets::Load<Zanto::Pelko::PelkoData>("Pets/Broken");
            // Reached only if the broken data was accepted. It records the failure and lets the
            // remaining cases run.
            ADD_FAILURE() << c.json;
        } catch (const engine::ConfigError& error) {
            EXPECT_NE(std::string(error.what()).find("Broken"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
        }
    }
    // The factors are used as divisors, so an empty list, a zero and a negative number are all
    // refused. The pair [2, 0] shows that a valid first entry isn't enough.
    for (const char* factors : {R"([])", R"([2, 0])", R"([-1])"}) {
        WriteAsset("Pets/BadFactors",
                   std::string(R"({"type":"CurrencyProgressionSettings","AllDivisionFactorValues":)") +
                       factors + "}");
        engine::Assets::ClearCache();
        EXPECT_THROW(engine::Assets::Load<Zanto::Pelko::CurrencyProgressionSettings>("Pets/BadFactors"),
                     engine::ConfigError)
            << factors;
    }
}

TEST(PetCosts, TheCostSeriesAndTheAwardRoundHalfToEven) {
    Zanto::Pelko::PelkoData pet;
    pet.AllUnlockables.resize(5);
    pet.SetupProgressCosts(10.0f, 1.2f);
    // The steps between the costs are 10 times growing powers of 1.2, rounded: 12, 14, 17 and 21.
    // The finishing cost is the sum, 10 + 22 + 36 + 53 + 74 = 195.
    EXPECT_EQ(pet.costForEachUnlockable, (std::vector<int>{10, 22, 36, 53, 74}));
    EXPECT_EQ(pet.CostToFinishLevel, 195);

    struct Case {
        int cost;
        float factor, extra;
        int award;
    };
    // The award is cost / factor × extra, rounded once at the end: 25 / 2 × 1.1 = 13.75 gives 14,
    // where rounding 12.5 first would give 13. The halves go to the even neighbour, so 2.5 gives 2
    // and 3.5 gives 4.
    for (const Case& c :
         {Case{30, 3, 1.1f, 11}, Case{25, 2, 1.1f, 14}, Case{5, 2, 1.0f, 2}, Case{7, 2, 1.0f, 4}})
        EXPECT_EQ(Zanto::Pelko::CurrencyProgressionProvider::Award(c.cost, c.factor, c.extra), c.award)
            << c.cost << "/" << c.factor;
}

TEST_F(PetsTest, TheAwardPastTheFactorsUsesTheLastOneAndLogs) {
    Launch();
    // Item 1 of pet 0 (cost 3) with factors [2, 2]: 1.1 × 1.5 = 1.65 → 2.
    engine::Preferences::SetInt(PelkoPrefsSaves::kUnlockableIndex, 1);
    // The provider works from the generated info, so changed preferences take effect only after
    // this call.
    Pets().GenerateNewInfo();
    EXPECT_EQ(Zanto::Pelko::CurrencyProgressionProvider::Instance->GetCurrencyAmount(), 2);
    engine::Preferences::SetInt(PelkoPrefsSaves::kPlayerLevel, 1);
    engine::Preferences::SetInt(PelkoPrefsSaves::kUnlockableIndex, 0);
    Pets().GenerateNewInfo();
    EXPECT_EQ(Zanto::Pelko::CurrencyProgressionProvider::Instance->GetCurrencyAmount(), 2); // 1.1 × 4 / 2
    auto settings = Zanto::Pelko::CurrencyProgressionProvider::Instance->currencyProgressionSettings;
    // Both factors are 2, so the value alone can't tell the fallback from an ordinary lookup. The
    // logged message below is what shows that the index was past the end.
    EXPECT_EQ(settings->GetDivisionFactorByIndex(5), 2.0f);
    EXPECT_TRUE(h.Logs().Contains(
        "Unlockabke index is too high. Add new values to array! Returning last value from array."));
}
