/*
 * Computes the award from the cost and index of the item being collected, both read from the pet
 * service at each call. Missing pet data gives index 0 and cost 0, and so an award of 0.
 */
#include "game/meta/pets/CurrencyProgressionProvider.h"

#include "game/meta/pets/PelkoPlayerLevelProvider.h"

#include <cmath>

namespace Zanto::Pelko {

int CurrencyProgressionProvider::CurrentUnlockableIndex() const {
    auto* pets = PelkoPlayerLevelProvider::Instance.Get();
    return pets && pets->CurrentDataInfo ? pets->CurrentDataInfo->CurrentUnlockableIndex : 0;
}

int CurrencyProgressionProvider::CurrentUnlockableCost() const {
    auto* pets = PelkoPlayerLevelProvider::Instance.Get();
    return pets && pets->CurrentDataInfo ? pets->CurrentDataInfo->CurrentUnlockableCost() : 0;
}

int CurrencyProgressionProvider::Award(int cost, float factor, float extraFactor) {
    // The volatile floats force each step to be stored in single precision, so extra precision
    // cannot shift a result near a half. Cost 10, factor 3 and extra 1.1 give 3.33, then 3.67,
    // then 4.
    const volatile float divided = static_cast<float>(cost) / factor;
    const volatile float value = extraFactor * divided;
    return static_cast<int>(std::nearbyint(value));
}

int CurrencyProgressionProvider::GetCurrencyAmount() const {
    if (!currencyProgressionSettings || PelkoPlayerLevelProvider::Instance == nullptr) return 0;
    const float factor = currencyProgressionSettings->GetDivisionFactorByIndex(CurrentUnlockableIndex());
    return Award(CurrentUnlockableCost(), factor, ExtraCurrencyFactor);
}

} // namespace Zanto::Pelko
