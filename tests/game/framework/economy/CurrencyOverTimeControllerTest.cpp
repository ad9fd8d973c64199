/*
 * Checks timed currency grants by moving a controlled clock and then comparing the store's amounts
 * and the saved due dates. The wall clock starts at kStart and follows the harness, so stepping
 * frames also brings a due date closer. On launch a controller reads its due date, grants what was
 * missed and sets the next date; after that it grants whenever a period ends. Due dates and assets
 * must therefore be in place before Launch, and the clock source must be set before it too.
 */
#include "game/framework/economy/CurrencyOverTimeController.h"

#include "EconomyFixture.h"
#include "engine/core/World.h"
#include "game/framework/datetime/DateTimeTools.h"
#include "game/framework/datetime/UtcClock.h"
#include "game/framework/economy/CurrenciesOverTimeProvider.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>

using namespace std::chrono;
using Zanto::DateTimeTools;
using Zanto::UtcClock;
using Zanto::Economy::CurrenciesOverTimeProvider;
using Zanto::Economy::Currency;
using Zanto::Economy::CurrencyOverTimeController;
using Zanto::Economy::CurrencyOverTimeSettings;

namespace {

// Noon UTC on a fixed day, so that expected dates can be written out, such as 12:01:00 for the
// first one-minute period.
const UtcClock::TimePoint kStart = sys_days{year{2030} / 6 / 1} + hours(12);

// A provider holding two grants on its children: "SpinOverTime" gives 2 Spin a minute (no cap) and
// "LivesOverTime" 2 Lives a minute (capped at 100, starting at 95). The wall clock follows the harness.
class CurrencyOverTimeTest : public economytest::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        WriteAsset("Economy/SpinOverTime", R"({"type":"CurrencyOverTimeSettings","CurrencyToGive":8,)"
                                           R"("Amount":2,"HoursToReset":0,"MinutesToReset":1})");
        WriteAsset("Economy/LivesOverTime", R"({"type":"CurrencyOverTimeSettings","CurrencyToGive":2,)"
                                            R"("Amount":2,"MinutesToReset":1})");
        // Run by Launch, after the test body had its chance to rewrite the assets or saves. Each
        // controller sits on a child of the provider's object, where the provider finds it.
        economytest::g_extraLaunchObjects = [] {
            auto& root = engine::GameObject::Create("CurrenciesOverTime");
            root.AddComponent<CurrenciesOverTimeProvider>();
            for (const char* name : {"SpinOverTime", "LivesOverTime"}) {
                auto& child = engine::GameObject::Create(name, &root.GetTransform());
                child.AddComponent<CurrencyOverTimeController>().settings =
                    engine::Assets::Load<CurrencyOverTimeSettings>(std::string("Economy/") + name);
            }
        };
        UtcClock::FollowEngineClock(kStart);
    }
    // The clock source is static, so it is put back before the next test can read this one's time.
    void TearDown() override {
        UtcClock::ResetSource();
        EconomyFixture::TearDown();
    }

    // Writes the date with the same formatter the controller's save is compared with. The name is
    // that of the settings asset, which also names the save file.
    void SaveDueDate(const std::string& name, UtcClock::TimePoint due) {
        WriteSave(name, R"({"_resetDate":")" + DateTimeTools::Format(due) + R"("})");
    }
    // The result is dereferenced unchecked, so the name must belong to a launched controller; for
    // other settings the provider returns null.
    CurrencyOverTimeController& Controller(const char* name) {
        auto& provider = *CurrenciesOverTimeProvider::Instance;
        return *provider.GetControllerBySettings(
            engine::Assets::Load<CurrencyOverTimeSettings>(std::string("Economy/") + name).get());
    }
    int Spin() { return Store().GetAmountOf(Currency::Spin); }
};

} // namespace

// The first period starts at launch without a grant. At 59 seconds nothing is due; at 60.5 the
// first 2 arrive, and at 120.5 the total is 4.
TEST_F(CurrencyOverTimeTest, AFirstRunStartsAPeriodAndGrantsWhenItEnds) {
    Launch();
    EXPECT_TRUE(h.Logs().Contains(
        "Save for CurrencyOverTimeData with name SpinOverTime doesnt exist. Creating new one"));
    EXPECT_EQ(Spin(), 0);
    h.StepSeconds(59.0, 0.25);
    EXPECT_EQ(Spin(), 0);
    h.StepSeconds(1.5, 0.25);
    EXPECT_EQ(Spin(), 2);
    h.StepSeconds(60.0, 0.25);
    EXPECT_EQ(Spin(), 4);
}

// Grants are the lateness divided by the period, rounded, plus one for the period that was due. 20
// seconds gives 0 + 1, so 2 Spin. 150 seconds is exactly 2.5 periods and rounds to the even 2, so
// 3 grants make 6; rounding halves up would make 8. Zero lateness already counts as due.
TEST_F(CurrencyOverTimeTest, CatchUpCountsTheMissedPeriodsRoundedHalfToEven) {
    struct Case {
        seconds late;
        int spin;
    };
    // A one-minute period: 2m40s late is 2.67 periods -> 3, plus the one due: 4 grants of 2.
    const Case cases[] = {{seconds(160), 8}, {seconds(20), 2}, {seconds(150), 6}, {seconds(0), 2}};
    // The clock stands still at kStart, so "exactly 2.5 periods" is exact.
    UtcClock::SetSource([] { return kStart; });
    for (const Case& c : cases) {
        engine::World::Reset();
        SaveDueDate("SpinOverTime", kStart - c.late);
        // Sets the amount back to 0, because the grants of the case before are already in the
        // file.
        WriteSave("Spin", R"({"_currency":8,"_amount":0})");
        Launch();
        EXPECT_EQ(Spin(), c.spin) << c.late.count();
        // The next grant is one full period after the wake.
        EXPECT_EQ(Controller("SpinOverTime").Reset_date, kStart + seconds(60));
    }
}

// Ten missed periods plus the one due make 11 grants of 2. 95 + 22 would be 117, so the cap has to
// hold for the sum too.
TEST_F(CurrencyOverTimeTest, TheCapAppliesToTheWholeCatchUp) {
    SaveDueDate("LivesOverTime", kStart - minutes(10));
    Launch();
    EXPECT_EQ(Store().GetAmountOf(Currency::Lives), 100);
}

// From 1900 to 2030 there are over 68 million one-minute periods. Multiplied by 2000000000 each,
// the grant is far beyond an int and must stop at its largest value.
TEST_F(CurrencyOverTimeTest, AnAbsenceOfCenturiesSaturatesInsteadOfWrapping) {
    WriteAsset("Economy/SpinOverTime", R"({"type":"CurrencyOverTimeSettings","CurrencyToGive":8,)"
                                       R"("Amount":2000000000,"MinutesToReset":1})");
    SaveDueDate("SpinOverTime", sys_days{year{1900} / 1 / 1});
    Launch();
    EXPECT_EQ(Spin(), 2147483647);
}

// A due date more than one period ahead can't come from a clock that ran forward. It is cut to one
// period from now; otherwise the player would wait five hours for a one-minute grant.
TEST_F(CurrencyOverTimeTest, ADueDateFromASetBackClockIsPulledInToOnePeriod) {
    SaveDueDate("SpinOverTime", kStart + hours(5));
    Launch();
    EXPECT_TRUE(h.Logs().Contains("the clock was set back"));
    // Rounded down to whole seconds, since the clock may have moved a fraction of a second during
    // the launch.
    EXPECT_EQ(floor<seconds>(Controller("SpinOverTime").Reset_date), kStart + minutes(1));
    h.StepSeconds(61.0, 0.25);
    EXPECT_EQ(Spin(), 2);
}

TEST_F(CurrencyOverTimeTest, TheDueDateIsSavedOnPauseAndReadBackAsTheSameInstant) {
    Launch();
    h.StepSeconds(10.0, 0.25);
    const UtcClock::TimePoint due = Controller("SpinOverTime").Reset_date;
    h.GetWorld().RaisePause(true);
    const std::string text = ReadSave("SpinOverTime");
    EXPECT_EQ(text, R"({"_resetDate":")" + DateTimeTools::Format(due) + R"("})");
    // The 35 characters end at the decimal point: the fraction depends on the exact moment of the
    // launch and isn't fixed here.
    EXPECT_EQ(text.substr(0, 35), R"({"_resetDate":"2030-06-01T12:01:00.)");
    EXPECT_TRUE(h.Logs().Contains("Saved CurrencyOverTimeData at path: " +
                                  (h.DataFolder() / "Economy/SpinOverTime.json").string()));

    engine::World::Reset();
    // Thirty seconds after the start the period is still running, so the relaunch must neither
    // grant nor move the date.
    UtcClock::FollowEngineClock(kStart + seconds(30));
    Launch();
    EXPECT_EQ(Controller("SpinOverTime").Reset_date, due);
    EXPECT_TRUE(h.Logs().Contains("Loaded CurrencyOverTimeData at path: "));
    EXPECT_EQ(Spin(), 0);
}

// Text that isn't a date is treated like a first run: one full period from now and no grant,
// rather than a catch-up from some default date.
TEST_F(CurrencyOverTimeTest, AnUnreadableDueDateStartsANewPeriod) {
    WriteSave("SpinOverTime", R"({"_resetDate":"next tuesday"})");
    Launch();
    EXPECT_TRUE(h.Logs().Contains("is not a date; starting a new period."));
    EXPECT_EQ(floor<seconds>(Controller("SpinOverTime").Reset_date), kStart + minutes(1));
    EXPECT_EQ(Spin(), 0);
}

TEST_F(CurrencyOverTimeTest, TheProviderFindsControllersBySettings) {
    Launch();
    auto& provider = *CurrenciesOverTimeProvider::Instance;
    ASSERT_EQ(provider.AllCurrenciesOvertime.size(), 2u);
    EXPECT_EQ(Controller("LivesOverTime").GetGameObject().Name(), "LivesOverTime");

    WriteAsset("Economy/Unused", R"({"type":"CurrencyOverTimeSettings","CurrencyToGive":1,"Amount":1,)"
                                 R"("HoursToReset":2})");
    auto unused = engine::Assets::Load<CurrencyOverTimeSettings>("Economy/Unused");
    // Valid settings that no controller uses give null and an error, so callers have to check the
    // result.
    EXPECT_EQ(provider.GetControllerBySettings(unused.get()), nullptr);
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error,
                                  "Failed to get CurrencyOverTimeController which settings named Unused. "
                                  "Returning null..."));
}

TEST_F(CurrencyOverTimeTest, WithoutAStoreTheGrantStaysDue) {
    // Without the hook no provider or controllers are created, and the controller built below is
    // the only one.
    economytest::g_extraLaunchObjects = nullptr;
    Launch();
    engine::DestroyImmediate(Store().GetGameObject());
    auto& object = engine::GameObject::Create("Lonely");
    // Outside Launch the component looks for its settings as soon as it is added, which logs the
    // missing reference. The settings are given afterwards, so LoadData has to be called by hand.
    auto& controller = object.AddComponent<CurrencyOverTimeController>();
    EXPECT_TRUE(h.Logs().Contains("Missing reference of: settings."));
    controller.settings = engine::Assets::Load<CurrencyOverTimeSettings>("Economy/SpinOverTime");
    controller.LoadData();
    h.StepSeconds(120.0, 0.25);
    // Two periods have passed, but the due date wasn't moved on: Refresh returns false without a
    // store, and the grant isn't lost.
    EXPECT_TRUE(controller.TimeToGive());
    EXPECT_FALSE(controller.Refresh());
    EXPECT_TRUE(h.Logs().Contains("Missing reference of: CurrencyManager."));
}

TEST_F(CurrencyOverTimeTest, EachGrantIsOnDiskAtOnceWithTheNextDueDate) {
    auto dueOnDisk = [this] { return ReadSave("SpinOverTime"); };
    // Looks the controller up at each call, because the relaunch below replaces it.
    auto due = [this] {
        return R"({"_resetDate":")" + DateTimeTools::Format(Controller("SpinOverTime").Reset_date) + R"("})";
    };
    Launch();
    h.StepSeconds(60.5, 0.25);
    EXPECT_EQ(ReadSave("Spin"), R"({"_currency":8,"_amount":2})");
    EXPECT_EQ(dueOnDisk(), due());

    // A catch-up at wake is written too: a kill right after it neither repeats nor loses it.
    engine::World::Reset();
    // The saved due date is about two minutes after kStart, so at five minutes it is about three
    // periods late: 3 + 1 grants of 2, added to the saved 2, make 10.
    UtcClock::SetSource([] { return kStart + minutes(5); });
    Launch();
    EXPECT_EQ(ReadSave("Spin"), R"({"_currency":8,"_amount":10})");
    EXPECT_EQ(dueOnDisk(), due());
}
