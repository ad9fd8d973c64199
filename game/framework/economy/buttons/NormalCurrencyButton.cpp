#include "game/framework/economy/buttons/NormalCurrencyButton.h"

#include "game/framework/economy/CurrencyManager.h"

namespace Zanto::Economy::Buttons {

void NormalCurrencyButton::CurrencyWasSpent(Currency c, int) {
    if (c == currency) UpdateButton();
}

void NormalCurrencyButton::Setup() {
    SetupFaces();
}

void NormalCurrencyButton::UpdateButton() {
    ShowPriceAndState(price);
}

void NormalCurrencyButton::Buy() {
    // The face on show may be out of date (a condition that changed since the last refresh): test again
    // rather than spend what is not there.
    CurrencyManager* store = CurrencyManager::Instance.Get();
    if (!store || !CheckBuyConditions()) {
        CantBuy();
        return;
    }
    store->SpendCurrency(currency, price);
    FinishPurchase();
}

void NormalCurrencyButton::CantBuy() {
    RaisePurchase(false);
}

} // namespace Zanto::Economy::Buttons
