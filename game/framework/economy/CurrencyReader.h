#pragma once
// Reads a currency field of a designer asset, written as the member's integer value (enums are integers
// in every asset and save).

#include "engine/storage/AssetReader.h"
#include "game/framework/economy/Currency.h"

#include <string_view>

namespace Zanto::Economy {

class CurrencyReader {
public:
    CurrencyReader() = delete;

    // A value that is no single member is a ConfigError naming the file and field.
    static Currency Read(const engine::AssetReader& reader, std::string_view field);
};

} // namespace Zanto::Economy
