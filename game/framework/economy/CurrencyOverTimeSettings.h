#pragma once
// A timed grant: Amount of CurrencyToGive every HoursToReset hours plus MinutesToReset minutes of wall-clock
// time. Its asset name names the grant's save file.
//
// Asset file (kind "CurrencyOverTimeSettings"):
//     { "type": "CurrencyOverTimeSettings", "CurrencyToGive": 2, "Amount": 1,
//       "HoursToReset": 0, "MinutesToReset": 30 }

#include "engine/storage/Asset.h"
#include "engine/storage/AssetReader.h"
#include "game/framework/economy/Currency.h"

#include <cstdint>
#include <memory>

namespace Zanto::Economy {

class CurrencyOverTimeSettings : public engine::Asset {
public:
    Currency CurrencyToGive = Currency::Coins;
    int Amount = 0;
    int HoursToReset = 0;
    int MinutesToReset = 0;

    // The period in whole seconds; above zero for every loaded asset.
    std::int64_t PeriodSeconds() const;

    // A currency that is no member, negative hours or minutes, or a period of zero are refused with a
    // ConfigError naming the file and field: a zero period would grant without end.
    static std::shared_ptr<CurrencyOverTimeSettings> Load(const engine::AssetReader& reader);
};

} // namespace Zanto::Economy
