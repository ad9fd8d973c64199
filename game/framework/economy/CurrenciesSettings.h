#pragma once
// The configured currencies of a game mode: their starting amounts and optional caps. Found in the mode's
// settings container.
//
// Asset file (kind "CurrenciesSettings"), currencies as their integer values:
//     { "type": "CurrenciesSettings", "currencySettings": [
//         { "currency": 1, "startingAmount": 50, "hasMax": false, "maxAmountAllowed": 0 } ] }

#include "engine/storage/AssetReader.h"
#include "game/framework/economy/Currency.h"
#include "game/framework/settings/SettingsSO.h"

#include <memory>
#include <vector>

namespace Zanto::Economy {

struct CurrencySettings {
    Currency currency = Currency::Coins;
    int startingAmount = 0;
    bool hasMax = false;
    int maxAmountAllowed = 0;
};

class CurrenciesSettings : public SettingsSO {
public:
    std::vector<CurrencySettings> currencySettings;

    // The first entry of that currency, or none with a warning line.
    const CurrencySettings* GetCorrectSettingsFromCurrency(Currency currency) const;

    // hasMax and maxAmountAllowed may be left out; a cap below zero is refused.
    static std::shared_ptr<CurrenciesSettings> Load(const engine::AssetReader& reader);
};

} // namespace Zanto::Economy
