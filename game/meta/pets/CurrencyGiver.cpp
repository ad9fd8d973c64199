/*
 * Adds the award, computed at the moment of the call, to the player's currency. Each GiveCurrency
 * call pays again, and without either service it pays nothing.
 */
#include "game/meta/pets/CurrencyGiver.h"

#include "game/framework/economy/CurrencyManager.h"
#include "game/meta/pets/CurrencyProgressionProvider.h"

namespace Zanto::Pelko {

void CurrencyGiver::Awake() {
    if (GiveOnAwake) GiveCurrency();
}

void CurrencyGiver::GiveCurrency() {
    auto* award = CurrencyProgressionProvider::Instance.Get();
    auto* store = Economy::CurrencyManager::Instance.Get();
    if (!award || !store) return;
    store->AddCurrency(CurrencyToGive, award->GetCurrencyAmount());
}

} // namespace Zanto::Pelko
