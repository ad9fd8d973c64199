/*
 * Checks the buttons that buy for currency by running them inside a launched economy and pressing
 * their faces. Each test sets the starting amounts, puts a button component on a multi-face
 * button, and then compares the visible face, the price text, the stored amounts and the reported
 * purchases. The fixture keeps the current button in multi and the purchase results in purchases,
 * and both helpers for pressing and reading go through multi, so a button has to exist before they
 * are used. Amounts must be launched first, then the button is made and configured, then a frame
 * is stepped.
 */
#include "game/framework/economy/buttons/FreeCurrencyButton.h"
#include "game/framework/economy/buttons/NormalCurrencyButton.h"

#include "../../ui/UiTestObjects.h"
#include "../EconomyFixture.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>
#include <vector>

using Zanto::ButtonState;
using Zanto::Economy::Currency;
using Zanto::Economy::Buttons::FreeCurrencyButton;
using Zanto::Economy::Buttons::NormalCurrencyButton;

namespace {

// Coins and Spin (the tokens) from the amounts each test asks for.
class CurrencyButtonTest : public economytest::EconomyFixture {
protected:
    // Start(10, 0) yields [{"currency":1,"startingAmount":10},{"currency":8,"startingAmount":0}],
    // where 1 is Coins and 8 is Spin. The sparkle template carries a CanvasGroup because
    // Sparkles() counts those.
    void Start(int coins, int tokens) {
        SetCurrencies(R"([{"currency":1,"startingAmount":)" + std::to_string(coins) +
                      R"(},{"currency":8,"startingAmount":)" + std::to_string(tokens) + "}]");
        engine::Templates::Register(
            "PurchaseSparkle", [](engine::GameObject& root) { root.AddComponent<engine::CanvasGroup>(); });
        Launch();
    }
    // Returns before any frame has run, so a test can still add conditions or free prices that the
    // first h.Step() will take into account. The first face's label doubles as the price label,
    // which is where PriceText() looks.
    template <class T> T& MakeButton() {
        multi = &ui_test::MakeMultiButton("Buy", {ButtonState::Active, ButtonState::Inactive});
        auto& b = multi->GetGameObject().AddComponent<T>();
        b.OnValidate();
        b.currency = Currency::Coins;
        b.price = 10;
        b.purchaseFeedback = "PurchaseSparkle";
        b.pricesTexts.push_back(multi->ButtonsData[0].textDisplay);
        b.OnPurchase.Subscribe([this](bool done) { purchases.push_back(done); });
        return b;
    }
    // Invokes the click event directly, whichever face is showing, so a test can press a face that
    // should no longer be active. A face that does not exist is silently passed over.
    void Press(ButtonState face) {
        for (auto& data : multi->ButtonsData)
            if (data.state == face) data.button->OnClick().Invoke();
    }
    std::string PriceText() { return multi->ButtonsData[0].textDisplay->Text(); }
    int Amount(Currency c) { return Store().GetAmountOf(c); }
    int Sparkles() { return static_cast<int>(engine::FindObjectsOfType<engine::CanvasGroup>().size()); }

    Zanto::MultipleImageButton* multi = nullptr;
    // One entry per reported result, in order: true for a purchase, false for a refused one.
    std::vector<bool> purchases;
};

} // namespace

TEST_F(CurrencyButtonTest, ANormalButtonBuysWhileTheCurrencyCoversThePrice) {
    Start(10, 0);
    MakeButton<NormalCurrencyButton>();
    h.Step();
    EXPECT_EQ(multi->state, ButtonState::Active);
    EXPECT_EQ(PriceText(), "10");
    // The count is compared with this baseline instead of zero, since other objects may carry a
    // CanvasGroup too.
    const int before = Sparkles();
    Press(ButtonState::Active);
    EXPECT_EQ(Amount(Currency::Coins), 0);
    EXPECT_EQ(purchases, std::vector<bool>{true});
    EXPECT_GT(Sparkles(), before); // the feedback object
    // 10 coins minus the price of 10 leaves 0, so the button turns inactive without another frame.
    EXPECT_EQ(multi->state, ButtonState::Inactive);
    h.StepSeconds(2.1);
    EXPECT_EQ(Sparkles(), before);
}

TEST_F(CurrencyButtonTest, ANormalButtonShortOfThePriceOnlyReports) {
    Start(9, 0);
    MakeButton<NormalCurrencyButton>();
    h.Step();
    EXPECT_EQ(multi->state, ButtonState::Inactive);
    Press(ButtonState::Inactive);
    EXPECT_EQ(purchases, std::vector<bool>{false});
    EXPECT_EQ(Amount(Currency::Coins), 9);
}

TEST_F(CurrencyButtonTest, AnAddedConditionKeepsItInactiveAndAStaleFaceDoesNotSpend) {
    Start(50, 0);
    auto& b = MakeButton<NormalCurrencyButton>();
    bool allowed = false;
    b.BuyConditions.push_back([&] { return allowed; });
    h.Step();
    EXPECT_EQ(multi->state, ButtonState::Inactive);
    allowed = true;
    b.UpdateButton();
    EXPECT_EQ(multi->state, ButtonState::Active);
    allowed = false; // changed after the last refresh: the active face is still showing
    Press(ButtonState::Active);
    EXPECT_EQ(Amount(Currency::Coins), 50);
    EXPECT_EQ(purchases, std::vector<bool>{false});
}

TEST_F(CurrencyButtonTest, TheButtonFollowsEveryChangeOfItsCurrency) {
    Start(5, 0);
    auto& b = MakeButton<NormalCurrencyButton>();
    h.Step();
    EXPECT_EQ(multi->state, ButtonState::Inactive);
    // No frame is stepped before the checks, so the button has to refresh within the call itself.
    // 5 + 5 = 10 just covers the price of 10, and raising the price to 11 puts it out of reach
    // again.
    Store().AddCurrency(Currency::Coins, 5);
    EXPECT_EQ(multi->state, ButtonState::Active);
    b.SetPrice(11);
    EXPECT_EQ(multi->state, ButtonState::Inactive);
    EXPECT_EQ(PriceText(), "11");
}

TEST_F(CurrencyButtonTest, FreeButtonPaysInTokensOnlyWhenThereAreEnough) {
    struct Case {
        int coins, tokens;
        const char* shown;
        bool freeRoots;
        ButtonState state;
        int coinsAfter, tokensAfter;
    };
    // With a free price of 2, three tokens pay and leave 1. One token is too few, so 10 coins are
    // spent and the token stays. With 9 coins and no token neither price is covered and nothing
    // changes.
    const Case cases[] = {
        {0, 3, "2", true, ButtonState::Active, 0, 1},
        {10, 1, "10", false, ButtonState::Active, 0, 1}, // one token is short of the free price
        {9, 0, "10", false, ButtonState::Inactive, 9, 0},
    };
    Start(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.coins) + " coins, " + std::to_string(c.tokens) + " tokens");
        // Written straight into the stored data, before the button exists, so each case starts
        // from exact amounts whatever the last one spent.
        Store().GetCurrencyData(Currency::Coins)->_amount = c.coins;
        Store().GetCurrencyData(Currency::Spin)->_amount = c.tokens;
        // multi still points at the previous case's button here and is null only on the first
        // pass. The old button goes before MakeButton overwrites the pointer.
        if (multi) engine::DestroyImmediate(multi->GetGameObject());
        auto& b = MakeButton<FreeCurrencyButton>();
        b.freeCurrency = Currency::Spin;
        b.freePrice = 2;
        auto& freeRoot = engine::GameObject::Create("FreeRoot");
        auto& normalRoot = engine::GameObject::Create("NormalRoot");
        b.freeCurrencyRoots.push_back(freeRoot);
        b.normalCurrencyRoots.push_back(normalRoot);
        h.Step();
        EXPECT_EQ(PriceText(), c.shown);
        EXPECT_EQ(freeRoot.ActiveSelf(), c.freeRoots);
        EXPECT_EQ(normalRoot.ActiveSelf(), !c.freeRoots);
        EXPECT_EQ(multi->state, c.state);
        Press(c.state);
        EXPECT_EQ(Amount(Currency::Coins), c.coinsAfter);
        EXPECT_EQ(Amount(Currency::Spin), c.tokensAfter);
        EXPECT_EQ(purchases, std::vector<bool>{c.state == ButtonState::Active});
        // The list belongs to the fixture, so without this the next case would compare against two
        // results.
        purchases.clear();
    }
}

TEST_F(CurrencyButtonTest, AMissingFaceIsReportedAndTheOtherStillWorks) {
    Start(10, 0);
    // Built by hand because MakeButton always creates both faces. The currency is left at its
    // default, and the spend below shows that this is Coins.
    multi = &ui_test::MakeMultiButton("OnlyActive", {ButtonState::Active});
    auto& b = multi->GetGameObject().AddComponent<NormalCurrencyButton>();
    b.OnValidate();
    b.price = 10;
    h.Step();
    EXPECT_TRUE(h.Logs().Contains("This Button Controller does not have type Inactive"));
    Press(ButtonState::Active);
    EXPECT_EQ(Amount(Currency::Coins), 0);
}
