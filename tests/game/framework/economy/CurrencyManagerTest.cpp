/*
 * Launches a small scene with a currency store and checks its operations by what they leave
 * behind: amounts, events, log lines and one JSON file per currency. The fixture subscribes to the
 * events before a test calls Launch, so events raised while launching are recorded too. Saves and
 * settings are written before Launch, because the store reads them there. World::Reset followed by
 * Launch stands for restarting the game with its files kept. Expected numbers start from the
 * configured amounts: Coins 50, Lives 95 with a cap of 100, Spin 0.
 */
#include "game/framework/economy/CurrencyManager.h"

#include "EconomyFixture.h"
#include "engine/core/World.h"
#include "engine/input/KeyCode.h"
#include "engine/testing/InputInjection.h"
#include "game/framework/appservices/DeveloperKeys.h"
#include "game/framework/economy/CurrencyEvents.h"
#include "game/framework/economy/StartingCurrencyAmountSet.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using Zanto::Economy::Currency;
using Zanto::Economy::CurrencyEvents;
using Zanto::Economy::CurrencyManager;

namespace {

// Records every currency event as text, in order: "gained Coins 60 10", "updated Coins 60", ...
class CurrencyManagerTest : public economytest::EconomyFixture {
protected:
    // The handlers capture this and are held by static events, so the returned ids must be kept to
    // remove them again in TearDown.
    void SetUp() override {
        EconomyFixture::SetUp();
        // The handler gets the new amount first and the change second: adding 10 to 50 Coins gives
        // "gained Coins 60 10".
        ids[0] = CurrencyEvents::OnCurrencyGained.Subscribe([this](Currency c, int n, int a) {
            events.push_back("gained " + Zanto::Economy::CurrencyName(c) + " " + std::to_string(n) + " " +
                             std::to_string(a));
        });
        ids[1] = CurrencyEvents::OnCurrencySpent.Subscribe([this](Currency c, int n, int a) {
            events.push_back("spent " + Zanto::Economy::CurrencyName(c) + " " + std::to_string(n) + " " +
                             std::to_string(a));
        });
        ids[2] = CurrencyEvents::OnCurrencyUpdated.Subscribe([this](Currency c, int n) {
            events.push_back("updated " + Zanto::Economy::CurrencyName(c) + " " + std::to_string(n));
        });
    }
    // Unsubscribes before the fixture object goes away; a handler left behind would push into a
    // destroyed vector when a later test raises an event.
    void TearDown() override {
        CurrencyEvents::OnCurrencyGained.Unsubscribe(ids[0]);
        CurrencyEvents::OnCurrencySpent.Unsubscribe(ids[1]);
        CurrencyEvents::OnCurrencyUpdated.Unsubscribe(ids[2]);
        EconomyFixture::TearDown();
    }

    std::vector<std::string> events;
    // Subscription ids in the order gained, spent, updated; each must go back to the event that
    // issued it.
    int ids[3] = {};
};

// Rich-text prefixes of the log lines, with the colour as RGBA hex: green for a gain, red for a
// spend.
const std::string kGained = "<color=#00FF00FF>Gained</color>";
const std::string kSpent = "<color=#FF0000FF>Spent</color>";

} // namespace

// Launching alone creates no file. Coming back from a pause (false) writes nothing either; going
// into one (true) writes the configured currencies, even those whose amounts never changed.
TEST_F(CurrencyManagerTest, AFirstLaunchStartsFromTheConfiguredAmountsAndWritesOnlyWhenPaused) {
    Launch();
    EXPECT_EQ(Store().GetAmountOf(Currency::Coins), 50);
    EXPECT_EQ(Store().GetAmountOf(Currency::Lives), 95);
    EXPECT_EQ(ReadSave("Coins"), "(missing)");
    EXPECT_FALSE(h.Logs().Contains("Loaded CurrencyData"));

    h.GetWorld().RaisePause(false);
    EXPECT_EQ(ReadSave("Coins"), "(missing)");
    h.GetWorld().RaisePause(true);
    EXPECT_EQ(ReadSave("Coins"), R"({"_currency":1,"_amount":50})");
    EXPECT_EQ(ReadSave("Lives"), R"({"_currency":2,"_amount":95})");
    EXPECT_TRUE(
        h.Logs().Contains("Saved CurrencyData at path: " + (h.DataFolder() / "Economy/Coins.json").string()));
}

// A store without a save would start at 50 again, so 75 after the relaunch can come only from the
// file.
TEST_F(CurrencyManagerTest, AmountsSurviveAQuitAndARelaunch) {
    Launch();
    Store().AddCurrency(Currency::Coins, 25);
    h.GetWorld().RaiseQuit();

    engine::World::Reset();
    Launch();
    EXPECT_EQ(Store().GetAmountOf(Currency::Coins), 75);
    EXPECT_TRUE(h.Logs().Contains("Loaded CurrencyData at path: " +
                                  (h.DataFolder() / "Economy/Coins.json").string()));
}

// Order matters here: listeners hear of the gain before the general update, and both already carry
// the new amount.
TEST_F(CurrencyManagerTest, AddLogsInGreenAndRaisesGainedThenUpdated) {
    Launch();
    Store().AddCurrency(Currency::Coins, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"gained Coins 60 10", "updated Coins 60"}));
    EXPECT_TRUE(h.Logs().Contains(kGained + " 10 of currency Coins. New amount: 60"));

    // No cap: a negative amount lowers it, still logged as gained.
    Store().AddCurrency(Currency::Coins, -70);
    // 60 - 70 = -10: an add has no lower limit at zero.
    EXPECT_EQ(Store().GetAmountOf(Currency::Coins), -10);
    EXPECT_TRUE(h.Logs().Contains(kGained + " -70 of currency Coins. New amount: -10"));
}

// 95 + 10 is cut to 100, yet the gained event still reports the 10 asked for, not the 5 credited.
// A listener that needs the real difference can't take it from that argument.
TEST_F(CurrencyManagerTest, TheCapClampsAnAddAndRefusesOneAtTheCap) {
    Launch();
    Store().AddCurrency(Currency::Lives, 10);
    EXPECT_EQ(Store().GetAmountOf(Currency::Lives), 100);
    EXPECT_EQ(events, (std::vector<std::string>{"gained Lives 100 10", "updated Lives 100"}));

    // Cleared so that the next check sees just the refused add, which must raise neither gained
    // nor updated.
    events.clear();
    Store().AddCurrency(Currency::Lives, 1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Store().GetAmountOf(Currency::Lives), 100);
    EXPECT_TRUE(h.Logs().Contains("Already have MaxAmount of currency Lives. No currency will be added."));
}

// CanSpend accepts an exact match (20 of 20) and refuses 30 of 20, but SpendCurrency doesn't ask
// it: 20 - 30 leaves -10. A caller that must not go into debt has to call CanSpend first.
TEST_F(CurrencyManagerTest, SpendGoesBelowZeroAndLogsInRed) {
    Launch();
    Store().AddCurrency(Currency::Spin, 20);
    events.clear();
    EXPECT_FALSE(Store().CanSpend(Currency::Spin, 30));
    EXPECT_TRUE(Store().CanSpend(Currency::Spin, 20));
    Store().SpendCurrency(Currency::Spin, 30);
    EXPECT_EQ(Store().GetAmountOf(Currency::Spin), -10);
    EXPECT_EQ(events, (std::vector<std::string>{"spent Spin -10 30", "updated Spin -10"}));
    EXPECT_TRUE(h.Logs().Contains(kSpent + " 30 from currency Spin. New amount: -10"));
}

// 50 + 2147483647 doesn't fit in an int and stops at the largest value. From 0, the first spend
// reaches -2147483647, which still fits; the second would pass the lower end and stops there.
TEST_F(CurrencyManagerTest, SumsSaturateInsteadOfWrappingNegative) {
    Launch();
    Store().AddCurrency(Currency::Coins, 2147483647);
    EXPECT_EQ(Store().GetAmountOf(Currency::Coins), 2147483647);
    Store().SpendCurrency(Currency::Spin, 2147483647);
    Store().SpendCurrency(Currency::Spin, 2147483647);
    // Written as a subtraction because 2147483648 is too large for an int literal, so negating it
    // would give a wider type.
    EXPECT_EQ(Store().GetAmountOf(Currency::Spin), -2147483647 - 1);
}

// A reset never counts as spending: asked to notify, it raises updated alone. The second reset
// goes from 0 to 0 and still raises it, so the event doesn't prove that the amount changed.
TEST_F(CurrencyManagerTest, ResetRaisesOnlyTheUpdateWhenAskedTo) {
    Launch();
    Store().ResetCurrency(Currency::Coins, false);
    EXPECT_EQ(Store().GetAmountOf(Currency::Coins), 0);
    EXPECT_TRUE(events.empty());
    Store().ResetCurrency(Currency::Coins, true);
    EXPECT_EQ(events, std::vector<std::string>{"updated Coins 0"});
}

// Star has no settings entry. Adding to it logs and returns, reading it gives 0 with an error, and
// spending or resetting it raises no event.
TEST_F(CurrencyManagerTest, AnUnconfiguredCurrencyChangesNothing) {
    Launch();
    Store().AddCurrency(Currency::Star, 5);
    EXPECT_TRUE(h.Logs().Contains(
        "Failed to get CurrencySettings with currency Star. Make sure it exists in the list. Returning null "
        "which may cause issues"));
    EXPECT_TRUE(
        h.Logs().Contains("CurrencySettings for Star do not exist. Make sure it exists, No currency was "
                          "added..."));
    EXPECT_EQ(Store().GetAmountOf(Currency::Star), 0);
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error,
                                  "Failed to get CurrencyData with currency Star. Make "
                                  "sure it exists inside CurrencySettings."));
    Store().SpendCurrency(Currency::Star, 5);
    Store().ResetCurrency(Currency::Star, true);
    EXPECT_TRUE(events.empty());
    // The three configured records remain; asking for an unknown currency must not create a
    // fourth.
    EXPECT_EQ(Store().AllCurrencyDatas.size(), 3u);
}

TEST_F(CurrencyManagerTest, ARecordTakesItsCurrencyFromTheSettingsEntry) {
    // A file that claims to hold another currency (edited, or copied over) still loads as the one it is
    // named after; saving it again must not write a second "Lives" record.
    WriteSave("Coins", R"({"_currency":2,"_amount":7})");
    // The amount 7 belongs to Coins because of the file's name, although the record inside says
    // currency 2. Lives keeps its own 95.
    Launch();
    EXPECT_EQ(Store().GetAmountOf(Currency::Coins), 7);
    EXPECT_EQ(Store().GetAmountOf(Currency::Lives), 95);
    h.GetWorld().RaiseQuit();
    EXPECT_EQ(ReadSave("Coins"), R"({"_currency":1,"_amount":7})");
    EXPECT_EQ(ReadSave("Lives"), R"({"_currency":2,"_amount":95})");
}

// The first entry wins, so Coins start at 50 and the 999 of the second entry is ignored with a log
// line.
TEST_F(CurrencyManagerTest, ACurrencyListedTwiceIsLoadedOnce) {
    SetCurrencies(R"([{"currency":1,"startingAmount":50},{"currency":1,"startingAmount":999}])");
    Launch();
    ASSERT_EQ(Store().AllCurrencyDatas.size(), 1u);
    EXPECT_EQ(Store().GetAmountOf(Currency::Coins), 50);
    EXPECT_TRUE(h.Logs().Contains("listed more than once"));
}

// The JSON breaks off in the middle of a key, so it can't be parsed. The text stays available
// under the .corrupt name while the game continues with 50.
TEST_F(CurrencyManagerTest, ACorruptSaveIsSetAsideAndTheStartingAmountStands) {
    WriteSave("Coins", "{\"_currency\":1,\"_amo");
    Launch();
    EXPECT_EQ(Store().GetAmountOf(Currency::Coins), 50);
    EXPECT_TRUE(engine::PersistentData::Exists(h.DataFolder() / "Economy/Coins.json.corrupt"));
}

TEST_F(CurrencyManagerTest, NoCurrenciesSettingsIsReportedAndNothingIsLoaded) {
    WriteAsset("GameModes/Settings", R"({"type":"SettingsContainer","AllSettings":[]})");
    // Settings read earlier would otherwise be served from the cache and the empty list just
    // written would go unnoticed.
    engine::Assets::ClearCache();
    Launch();
    EXPECT_TRUE(Store().AllCurrencyDatas.empty());
    EXPECT_TRUE(h.Logs().Contains("no currency is loaded"));
    Store().AddCurrency(Currency::Coins, 1); // logged, not a crash
    EXPECT_TRUE(events.empty());
}

// Level currency is held in the backpack apart from the stored amounts until it is collected. The
// two Coins entries merge, so 50 + 5 + 7 = 62; Lives would reach 95 + 20 = 115 and stop at the
// cap; the removed Spin adds nothing.
TEST_F(CurrencyManagerTest, TheBackpackCollectsIntoTheStore) {
    Launch();
    Store().AddLevelCurrency(Currency::Coins, 5);
    Store().AddLevelCurrency(Currency::Coins, 7);
    Store().AddLevelCurrency(Currency::Lives, 20);
    Store().AddLevelCurrency(Currency::Spin, 3);
    Store().RemoveLevelCurrency(Currency::Spin);
    Store().RemoveLevelCurrency(Currency::Star); // missing: created and removed
    // Two entries are left, Coins and Lives: removing the missing Star must not leave an empty
    // entry behind.
    ASSERT_EQ(Store().backpack.size(), 2u);
    Store().CollectLevelCurrency();
    EXPECT_TRUE(Store().backpack.empty());
    EXPECT_EQ(Store().GetAmountOf(Currency::Coins), 62);
    EXPECT_EQ(Store().GetAmountOf(Currency::Lives), 100); // capped
    EXPECT_EQ(Store().GetAmountOf(Currency::Spin), 0);
}

TEST_F(CurrencyManagerTest, StartingAmountSetPutsTheCurrencyAtItsAmountEachLoad) {
    // Must be set before Launch, which runs it to add the object to the scene.
    economytest::g_extraLaunchObjects = [] {
        auto& set =
            engine::GameObject::Create("Purse").AddComponent<Zanto::Economy::StartingCurrencyAmountSet>();
        set.targetCurrency = Currency::Lives;
        set.startingAmount = 120;
    };
    WriteSave("Lives", R"({"_currency":2,"_amount":3})");
    Launch();
    EXPECT_EQ(Store().GetAmountOf(Currency::Lives), 100); // reset, then added up to the cap
    // The saved 3 is dropped and 120 is added from 0, so the event shows 120 asked and 100
    // reached. There is no "updated Lives 0", which shows that the reset was a silent one.
    EXPECT_EQ(events, (std::vector<std::string>{"gained Lives 100 120", "updated Lives 100"}));
}

// Loads the launch scene a second time in the same world. The amount alone wouldn't tell the
// stores apart, since a new one would read 51 from the file; the count of one does.
TEST_F(CurrencyManagerTest, ASecondLaunchKeepsTheFirstStore) {
    Launch();
    Store().AddCurrency(Currency::Coins, 1);
    h.LoadScene("EconomyLaunch");
    h.Step();
    EXPECT_EQ(Store().GetAmountOf(Currency::Coins), 51);
    EXPECT_EQ(engine::FindObjectsOfType<CurrencyManager>().size(), 1u);
}

TEST_F(CurrencyManagerTest, TheDeveloperKeyCAddsTenCoinsAPressInEveryBuild) {
    Zanto::DeveloperKeys::SetSource(nullptr); // the keyboard
    Launch();
    engine::testing::InputInjector input;
    input.Key(engine::KeyCode::C).Key(engine::KeyCode::C);
    // Steps as many frames as the queued presses need, so that both are seen as separate presses:
    // 50 + 10 + 10 = 70.
    h.Step(input.FramesPending());
    EXPECT_EQ(Store().GetAmountOf(Currency::Coins), 70);
    EXPECT_EQ(events, (std::vector<std::string>{"gained Coins 60 10", "updated Coins 60",
                                                "gained Coins 70 10", "updated Coins 70"}));
    EXPECT_TRUE(h.Logs().Contains(kGained + " 10 of currency Coins. New amount: 70"));

    // The key isn't tied to debug builds: with the flag off, a third press still adds 10.
    engine::Application::SetDebugBuild(false);
    input.Key(engine::KeyCode::C);
    h.Step(input.FramesPending());
    EXPECT_EQ(Store().GetAmountOf(Currency::Coins), 80);
}

// A file without the field counts as a save holding 0, while a missing file means a first start.
// Treating both alike would hand out the starting 50 again.
TEST_F(CurrencyManagerTest, ASavedRecordWithoutAnAmountHoldsNoneNotTheStartingAmount) {
    WriteSave("Coins", R"({"_currency":1})");
    Launch();
    EXPECT_EQ(Store().GetAmountOf(Currency::Coins), 0);
    EXPECT_EQ(Store().GetAmountOf(Currency::Lives), 95); // no file: the starting amount
}

// Adding and spending write the changed currency's file before they return. A reset changes memory
// only, so the file keeps 30 and the store reports unsaved amounts until the next add writes 5.
TEST_F(CurrencyManagerTest, EveryChangeIsOnDiskAtOnceAndAResetWaitsForTheNextWrite) {
    Launch();
    Store().AddCurrency(Currency::Coins, 10);
    EXPECT_EQ(ReadSave("Coins"), R"({"_currency":1,"_amount":60})");
    Store().SpendCurrency(Currency::Coins, 30);
    EXPECT_EQ(ReadSave("Coins"), R"({"_currency":1,"_amount":30})");
    Store().AddCurrency(Currency::Lives, 10);
    EXPECT_EQ(ReadSave("Lives"), R"({"_currency":2,"_amount":100})");
    EXPECT_EQ(ReadSave("Spin"), "(missing)"); // only the currency that changed is written
    EXPECT_FALSE(Store().HasUnsavedAmounts());

    // StartingCurrencyAmountSet resets and then adds: the 0 between the two never reaches the file.
    Store().ResetCurrency(Currency::Coins, false);
    EXPECT_EQ(ReadSave("Coins"), R"({"_currency":1,"_amount":30})");
    EXPECT_TRUE(Store().HasUnsavedAmounts());
    Store().AddCurrency(Currency::Coins, 5);
    EXPECT_EQ(ReadSave("Coins"), R"({"_currency":1,"_amount":5})");
    EXPECT_FALSE(Store().HasUnsavedAmounts());
}

// The level's progress is written only after the coins. In the other order, a game killed between
// the two writes would come back with the level won and its coins lost.
TEST_F(CurrencyManagerTest, ALevelIsNotWonOnDiskUntilItsCoinsAreSaved) {
    Launch();
    Zanto::LevelsSystem& levels = *Zanto::GameModes::GameModeProvider::Instance->CurrentLevelsSystem;
    const std::filesystem::path coins = h.DataFolder() / "Economy/Coins.json";
    const std::filesystem::path progress = h.DataFolder() / "Levels/Levels.json";
    // A folder where the coins' file goes: every write of it fails.
    std::filesystem::create_directories(coins / "in-the-way");
    Store().AddCurrency(Currency::Coins, 50);
    // The add itself succeeds in memory (50 + 50 = 100); just its write failed, and the store
    // remembers that.
    EXPECT_TRUE(Store().HasUnsavedAmounts());
    levels.CompleteEvent();
    EXPECT_FALSE(engine::PersistentData::Exists(progress));
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "Could not write '" + coins.string() + "'"));
    EXPECT_TRUE(h.Logs().Contains("Complete Level: 1")); // the game goes on
    const auto unsaved = engine::PersistentData::UnsavedFiles();
    EXPECT_NE(std::find(unsaved.begin(), unsaved.end(), coins), unsaved.end());

    // Once the coins can be written, the next save writes them first and the level with them.
    std::filesystem::remove_all(coins);
    h.GetWorld().RaisePause(true);
    EXPECT_EQ(ReadSave("Coins"), R"({"_currency":1,"_amount":100})");
    // The win was held in memory all along: the shown number has gone from 1 to 2 in this first
    // successful write.
    EXPECT_EQ(engine::PersistentData::ReadAllText(progress),
              R"({"_levelIndex":0,"_highestLevelIndex":0,"_shownLevelIndex":2})");
    // Asked for again, because the earlier list was taken before the retry.
    const auto after = engine::PersistentData::UnsavedFiles();
    EXPECT_EQ(std::find(after.begin(), after.end(), coins), after.end());
}
