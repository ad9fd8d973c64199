/*
 * Chooses between tokens and the normal price with one test, HasFreeCurrency, which decides the
 * roots on show, the price on the labels and the currency that Buy spends. A change in either
 * balance refreshes the button.
 */
#include "game/framework/economy/buttons/FreeCurrencyButton.h"

#include "game/framework/economy/CurrencyManager.h"

#include <algorithm>

namespace Zanto::Economy::Buttons {

bool FreeCurrencyButton::HasFreeCurrency() const {
    // Fewer tokens than a purchase costs would take the token currency below zero.
    return AmountOf(freeCurrency) >= std::max(freePrice, 1);
}

void FreeCurrencyButton::CurrencyWasSpent(Currency c, int) {
    if (c == currency || c == freeCurrency) UpdateButton();
}

void FreeCurrencyButton::Setup() {
    SetupFaces();
}

void FreeCurrencyButton::UpdateButton() {
    const bool free = HasFreeCurrency();
    ShowFreeCurrencyRoots(free);
    ShowPriceAndState(free ? freePrice : price);
}

bool FreeCurrencyButton::HasEnoughCurrency() {
    return HasFreeCurrency() || AmountOf(currency) >= price;
}

void FreeCurrencyButton::Buy() {
    CurrencyManager* store = CurrencyManager::Instance.Get();
    // The balances may have changed since the face was drawn, so the conditions are tested again
    // at the press.
    if (!store || !CheckBuyConditions()) {
        CantBuy();
        return;
    }
    // The conditions pass when either currency suffices, so which one pays is decided here.
    if (HasFreeCurrency()) {
        store->SpendCurrency(freeCurrency, freePrice);
    } else {
        store->SpendCurrency(currency, price);
    }
    FinishPurchase();
}

void FreeCurrencyButton::CantBuy() {
    RaisePurchase(false);
}

void FreeCurrencyButton::ShowFreeCurrencyRoots(bool hasFreeCurrency) {
    for (const auto& root : freeCurrencyRoots)
        if (engine::GameObject* go = root.Get()) go->SetActive(hasFreeCurrency);
    for (const auto& root : normalCurrencyRoots)
        if (engine::GameObject* go = root.Get()) go->SetActive(!hasFreeCurrency);
}

} // namespace Zanto::Economy::Buttons
