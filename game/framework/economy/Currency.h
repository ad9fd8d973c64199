#pragma once
// The currencies of the economy. Flag values, so a designer list can name a set of them; each amount is a
// signed 32-bit integer.

#include "game/framework/helpers/EnumUtils.h"

#include <array>
#include <string>
#include <string_view>

namespace Zanto::Economy {

enum class Currency {
    Coins = 1,
    Lives = 2,
    Shield = 4,
    Spin = 8,
    PelkoCoins = 16,
    Bomb = 32,
    Picker = 64,
    Star = 128,
};

// The member's name ("Coins"): the name of its save file and of its log lines.
std::string CurrencyName(Currency currency);

} // namespace Zanto::Economy

namespace Zanto {
template <> struct EnumValues<Economy::Currency> {
    using C = Economy::Currency;
    static constexpr std::array values{C::Coins,      C::Lives, C::Shield, C::Spin,
                                       C::PelkoCoins, C::Bomb,  C::Picker, C::Star};
    static constexpr std::array<std::string_view, 8> names{"Coins",      "Lives", "Shield", "Spin",
                                                           "PelkoCoins", "Bomb",  "Picker", "Star"};
};
} // namespace Zanto
