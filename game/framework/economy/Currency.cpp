/*
 * Leaves the naming of a currency to the shared EnumUtils helper.
 */
#include "game/framework/economy/Currency.h"

namespace Zanto::Economy {

std::string CurrencyName(Currency currency) {
    return EnumUtils::Name(currency);
}

} // namespace Zanto::Economy
