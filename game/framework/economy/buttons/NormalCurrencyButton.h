#pragma once
// A purchase button that pays its price in one currency.

#include "game/framework/economy/buttons/CurrencyButton.h"

namespace Zanto::Economy::Buttons {

class NormalCurrencyButton : public CurrencyButton {
public:
    void CurrencyWasSpent(Currency currenyUsed, int newAmount) override;
    void Setup() override;
    void UpdateButton() override;
    // Spends the price when the conditions hold at the press, else takes the CantBuy path.
    void Buy() override;
    void CantBuy() override;
};

} // namespace Zanto::Economy::Buttons
