/*
 * Checks what the currency displays show: a counter that follows at once, one that counts up over
 * time, a countdown to the next grant, and an icon chosen from view data. The counter tests create
 * an inactive object, set its fields, wake it and then change amounts through the store to see the
 * label react. The countdown test drives its display by hand against a due date it sets itself.
 * View data is tested both directly and through the assets that a launch loads.
 */
#include "game/framework/economy/display/AnimatedCurrencyDisplay.h"
#include "game/framework/economy/display/CurrencyIconDisplay.h"
#include "game/framework/economy/display/CurrencyOverTimeDisplay.h"
#include "game/framework/economy/display/CurrencyViewData.h"
#include "game/framework/economy/display/StaticCurrencyDisplay.h"

#include "../EconomyFixture.h"
#include "engine/render/Sprites.h"
#include "engine/storage/ConfigError.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/framework/datetime/UtcClock.h"

#include <chrono>
#include <gtest/gtest.h>

using Zanto::Economy::Currency;
using Zanto::Economy::CurrencyOverTimeDisplay;
using Zanto::Economy::Display::AnimatedCurrencyDisplay;
using Zanto::Economy::Display::StaticCurrencyDisplay;

namespace {

class CurrencyDisplayTest : public economytest::EconomyFixture {
protected:
    // Hands back a display that is still asleep, so the caller must activate its object before
    // expecting any text. The label is added before OnValidate() runs, and no line here assigns
    // displayText.
    template <class T> T& Make() {
        auto& go = engine::GameObject::Create("Counter");
        go.SetActive(false); // fields first, then it wakes
        go.AddComponent<engine::Label>();
        auto& display = go.AddComponent<T>();
        display.OnValidate();
        display.currency = Currency::Coins;
        return display;
    }
};

} // namespace

TEST_F(CurrencyDisplayTest, TheStaticCounterFollowsEveryChangeIncludingAReset) {
    Launch();
    auto& display = Make<StaticCurrencyDisplay>();
    display.GetGameObject().SetActive(true);
    // 50 is the amount the fixture starts Coins with. After adding 1200 the label reads 1,250 with
    // a thousands separator, and no frame is stepped in between.
    EXPECT_EQ(display.displayText->Text(), "50");
    Store().AddCurrency(Currency::Coins, 1200);
    EXPECT_EQ(display.displayText->Text(), "1,250");
    Store().AddCurrency(Currency::Lives, 1); // another currency leaves it alone
    EXPECT_TRUE(h.Logs().Contains("Updated CurrencyDisplay with Currency Coins."));
    Store().ResetCurrency(Currency::Coins, true);
    EXPECT_EQ(display.displayText->Text(), "0");
}

TEST_F(CurrencyDisplayTest, TheAnimatedCounterCountsFromItsLastTarget) {
    Launch();
    auto& display = Make<AnimatedCurrencyDisplay>();
    display.increasingDuration = 1.0f;
    display.GetGameObject().SetActive(true);
    h.Step();
    EXPECT_EQ(display.currentAmount, 50);
    Store().AddCurrency(Currency::Coins, 50);
    // currentAmount holds the target and jumps to 100 at once, while the label still has a second
    // of counting ahead of it.
    EXPECT_EQ(display.currentAmount, 100);
    h.StepSeconds(0.5);
    Store().AddCurrency(Currency::Coins, 100); // restarts from 100, not from what is on screen
    h.Step();
    const int shown = std::stoi(display.displayText->Text());
    // Halfway through 50 to 100 the screen is still below 100, so a restart from the shown value
    // would fail the lower bound. One frame into the new count from 100 to 200 it may have gained
    // less than 10.
    EXPECT_GE(shown, 100);
    EXPECT_LT(shown, 110);
    // Slightly longer than increasingDuration, so the count has finished and the label stands on
    // its exact target.
    h.StepSeconds(1.1);
    EXPECT_EQ(display.displayText->Text(), "200");
    Store().ResetCurrency(Currency::Coins, true); // resets raise no gain or spend
    h.StepSeconds(1.1);
    EXPECT_EQ(display.displayText->Text(), "200");
}

TEST(CurrencyOverTimeDisplayTimer, ToTimerStringPicksTheFirstRuleThatFits) {
    using namespace std::chrono;
    struct Case {
        duration<double> span;
        const char* text;
    };
    // A larger unit takes over only once its limit is passed: exactly one hour stays 60min 00s and
    // exactly one minute stays 60s. Ninety minutes and thirty seconds become 1h 30min, dropping
    // the seconds, and a negative span reads 0s.
    const Case cases[] = {
        {days(2) + hours(3), "2d 03h"},
        {hours(5) + minutes(7), "5h 07min"},
        {hours(1), "60min 00s"},
        {minutes(4) + seconds(9), "4min 09s"},
        {seconds(42), "42s"},
        {seconds(60), "60s"},
        {seconds(-5), "0s"},
        {minutes(90) + seconds(30), "1h 30min"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CurrencyOverTimeDisplay::ToTimerString(c.span, false), c.text);
    // With the flag set, the short span is given in hours and minutes, and the 9 seconds are left
    // out.
    EXPECT_EQ(CurrencyOverTimeDisplay::ToTimerString(minutes(4) + seconds(9), true), "0h 04min");
}

TEST_F(CurrencyDisplayTest, AViewMissingFromTheListIsReported) {
    Zanto::Economy::Display::CurrencyViewData views;
    views.currencyViews.push_back({Currency::Coins, nullptr});
    // The result points at the list entry, so a Coins entry with a null icon still counts as
    // found. Only a currency without an entry gives null.
    EXPECT_NE(views.GetViewByCurrency(Currency::Coins), nullptr);
    EXPECT_EQ(views.GetViewByCurrency(Currency::Lives), nullptr);
    EXPECT_TRUE(h.Logs().Contains(
        "Failed to get CurrencyView with type Lives. Check this SO and make sure it exists in the list."));
}

TEST_F(CurrencyDisplayTest, TheCountdownWrapsItsTextAndABrokenWrapperShowsTheCountdownAlone) {
    using namespace std::chrono;
    Launch();
    auto settings = std::make_shared<Zanto::Economy::CurrencyOverTimeSettings>();
    settings->Amount = 3;
    auto& grant = engine::GameObject::Create("Grant");
    grant.SetActive(false); // no wake: the test sets the due date itself
    auto& controller = grant.AddComponent<Zanto::Economy::CurrencyOverTimeController>();
    controller.settings = settings;
    // The extra half second absorbs the time that passes before Update() reads the clock. With
    // exactly 4min 09s the label could already say 08s.
    controller.Reset_date = Zanto::UtcClock::Now() + minutes(4) + seconds(9) + milliseconds(500);

    auto& go = engine::GameObject::Create("Countdown");
    auto& label = go.AddComponent<engine::Label>();
    auto& display = go.AddComponent<CurrencyOverTimeDisplay>();
    display.displayText = label;
    display.ListeningController = controller;
    display.HasTextFormat = true;
    display.Update();
    // The default wrapper takes the granted amount as its first value and the countdown as its
    // second.
    EXPECT_EQ(label.Text(), "You will get 3 in 4min 09s");

    // The last brace is never closed, so the wrapper cannot be formatted and the plain countdown
    // is shown instead.
    display.textWrapper = "You will get {0} in {";
    display.Update();
    EXPECT_EQ(label.Text(), "4min 09s");
    EXPECT_TRUE(h.Logs().Contains(engine::LogLevel::Error, "does not format"));
}

TEST_F(CurrencyDisplayTest, TheIconTakesItsPictureFromTheModesViewData) {
    // Only Coins gets a view, which leaves Lives as the currency without one.
    WriteAsset("Economy/Views",
               R"({"type":"CurrencyViewData","currencyViews":[{"currency":1,"icon":"Circle"}]})");
    WriteAsset("GameModes/Settings",
               R"({"type":"SettingsContainer","AllSettings":["Economy/Currencies","Economy/Views"]})");
    // Without clearing the cache, a settings asset loaded earlier could be used instead of the
    // text just written. This has to come before Launch().
    engine::Assets::ClearCache();
    Launch();
    for (Currency c : {Currency::Coins, Currency::Lives}) {
        auto& go = engine::GameObject::Create("Icon");
        go.SetActive(false);
        auto& image = go.AddComponent<engine::Image>();
        auto& icon = go.AddComponent<Zanto::Economy::Display::CurrencyIconDisplay>();
        icon.OnValidate();
        icon.currency = c;
        go.SetActive(true);
        // Compares two yes-or-no answers: Coins must show the circle and Lives must not.
        EXPECT_EQ(image.GetSprite() == engine::Sprites::Get("Circle"), c == Currency::Coins);
    }
    EXPECT_TRUE(h.Logs().Contains("Failed to get CurrencyView with type Lives."));

    // An icon name that matches no sprite is refused when the asset loads, before any display asks
    // for it.
    WriteAsset("Economy/BadViews",
               R"({"type":"CurrencyViewData","currencyViews":[{"currency":1,"icon":"Nope"}]})");
    EXPECT_THROW(engine::Assets::Load<Zanto::Economy::Display::CurrencyViewData>("Economy/BadViews"),
                 engine::ConfigError);
}
