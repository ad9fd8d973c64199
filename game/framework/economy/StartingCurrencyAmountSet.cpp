/*
 * Brings one currency to a set amount by clearing it before adding.
 */
#include "game/framework/economy/StartingCurrencyAmountSet.h"

#include "game/framework/debug/DebugsController.h"
#include "game/framework/economy/CurrencyManager.h"

namespace Zanto::Economy {

void StartingCurrencyAmountSet::Awake() {
    CurrencyManager* store = CurrencyManager::Instance.Get();
    if (!store) {
        DebugsController::MissingReference("CurrencyManager");
        return;
    }
    // Without this reset a purse of 3 would end at 8 instead of 5.
    store->ResetCurrency(targetCurrency, false);
    store->AddCurrency(targetCurrency, startingAmount);
}

} // namespace Zanto::Economy
