#pragma once
// The economy's event hub. Every change raises its gained or spent event and then OnCurrencyUpdated, after
// the new amount is stored, so a listener reading the store sees it.

#include "game/framework/economy/Currency.h"
#include "game/framework/events/Event.h"

namespace Zanto::Economy {

class CurrencyEvents {
public:
    CurrencyEvents() = delete;

    // (currency, new amount, amount asked)
    static inline Event<Currency, int, int> OnCurrencyGained;
    static inline Event<Currency, int, int> OnCurrencySpent;
    // (currency, new amount)
    static inline Event<Currency, int> OnCurrencyUpdated;
};

} // namespace Zanto::Economy
