/*
 * Reads an integer field as a Currency and refuses what is no single member, so a sum of members
 * such as 3 fails even though its bits are known ones.
 */
#include "game/framework/economy/CurrencyReader.h"

#include <string>

namespace Zanto::Economy {

Currency CurrencyReader::Read(const engine::AssetReader& reader, std::string_view field) {
    const int value = reader.Int(field);
    const auto currency = static_cast<Currency>(value);
    if (!EnumUtils::IsDefined(currency))
        reader.Fail(field, std::to_string(value) + " is not a currency (Coins 1, Lives 2, Shield 4, Spin 8, "
                                                   "PelkoCoins 16, Bomb 32, Picker 64, Star 128)");
    return currency;
}

} // namespace Zanto::Economy
