#pragma once
// How many pet coins a win gives: the current item's cost divided by the factor of its index.
//
// Asset file (kind "CurrencyProgressionSettings"):
//     { "type": "CurrencyProgressionSettings", "AllDivisionFactorValues": [3, 2, 2, 2, 1.5] }
//
// An empty list or a factor of 0 or less is refused: the award divides by it.

#include "engine/storage/AssetReader.h"
#include "game/framework/settings/SettingsSO.h"

#include <memory>
#include <vector>

namespace Zanto::Pelko {

class CurrencyProgressionSettings : public SettingsSO {
public:
    std::vector<float> AllDivisionFactorValues;

    // The factor at that index; past the end the last one, with an error line.
    float GetDivisionFactorByIndex(int unlockableIndex) const;

    static std::shared_ptr<CurrencyProgressionSettings> Load(const engine::AssetReader& reader);
};

} // namespace Zanto::Pelko
