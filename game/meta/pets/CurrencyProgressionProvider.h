#pragma once
// The pet-coin award of one win, which follows the item the player is collecting for.

#include "game/framework/singletons/PersistentSingleton.h"
#include "game/meta/pets/CurrencyProgressionSettings.h"

#include <memory>

namespace Zanto::Pelko {

class CurrencyProgressionProvider : public PersistentSingleton<CurrencyProgressionProvider> {
public:
    // Designer-set.
    std::shared_ptr<const CurrencyProgressionSettings> currencyProgressionSettings;
    float ExtraCurrencyFactor = 1.1f;

    int CurrentUnlockableIndex() const;
    int CurrentUnlockableCost() const;

    // ExtraCurrencyFactor × cost / factor, in single precision, rounded half to even; 0 without the pet
    // service.
    int GetCurrencyAmount() const;

    // The same sum on given numbers, for the award without services.
    static int Award(int cost, float factor, float extraFactor);
};

} // namespace Zanto::Pelko
