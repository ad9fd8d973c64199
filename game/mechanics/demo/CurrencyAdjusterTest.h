#pragma once
// A demo button's target: adds or spends a fixed number of coins, to try currency displays by hand.

#include "engine/core/Component.h"

namespace Zanto {

class CurrencyAdjusterTest : public engine::Behaviour {
public:
    int amount = 0;

    void AddCurrency();
    void RemoveCurrency();
};

} // namespace Zanto
