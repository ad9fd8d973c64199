#pragma once
// Sets a currency to a fixed amount every time its scene loads (a tutorial or test scene that must start
// from the same purse).

#include "engine/core/Component.h"
#include "game/framework/economy/Currency.h"

namespace Zanto::Economy {

class StartingCurrencyAmountSet : public engine::Behaviour {
public:
    Currency targetCurrency = Currency::Coins;
    int startingAmount = 5;

    // Reset without an event, then added (capped), with the gained and updated events.
    void Awake() override;
};

} // namespace Zanto::Economy
