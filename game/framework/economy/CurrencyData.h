#pragma once
// The save record of one currency: "/Economy/<member name>.json", {"_currency":1,"_amount":50}.

#include "engine/storage/JsonRecord.h"
#include "game/framework/economy/Currency.h"

namespace Zanto::Economy {

struct CurrencyData {
    Currency _currency = Currency::Coins;
    int _amount = 0;
    VANTOR_RECORD(CurrencyData, _currency, _amount)
};

} // namespace Zanto::Economy
