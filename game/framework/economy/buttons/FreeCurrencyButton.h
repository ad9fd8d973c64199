#pragma once
// A purchase button paid with tokens of a free currency while enough are held (freePrice of them, at
// least one), and with the normal price otherwise. Its roots show which of the two applies.

#include "engine/core/GameObject.h"
#include "game/framework/economy/buttons/CurrencyButton.h"

#include <vector>

namespace Zanto::Economy::Buttons {

class FreeCurrencyButton : public CurrencyButton {
public:
    Currency freeCurrency = Currency::Spin;
    int freePrice = 1;
    std::vector<engine::Ref<engine::GameObject>> freeCurrencyRoots;
    std::vector<engine::Ref<engine::GameObject>> normalCurrencyRoots;

    void CurrencyWasSpent(Currency currenyUsed, int newAmount) override;
    void Setup() override;
    void UpdateButton() override;
    void Buy() override;
    void CantBuy() override;
    bool HasEnoughCurrency() override;

    void ShowFreeCurrencyRoots(bool hasFreeCurrency);
    // Whether the tokens held pay for a purchase.
    bool HasFreeCurrency() const;
};

} // namespace Zanto::Economy::Buttons
