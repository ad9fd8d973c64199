/*
 * Adds or spends the set amount of coins through one shared lookup, which logs a warning when
 * there is no store; the balance is then left alone.
 */
#include "game/mechanics/demo/CurrencyAdjusterTest.h"

#include "game/framework/debug/DebugsController.h"
#include "game/framework/economy/CurrencyManager.h"

namespace Zanto {

namespace {

Economy::CurrencyManager* Store() {
    Economy::CurrencyManager* store = Economy::CurrencyManager::Instance.Get();
    if (!store)
        DebugsController::Send("CurrencyAdjusterTest: there is no CurrencyManager.", DebugType::Warning);
    return store;
}

} // namespace

void CurrencyAdjusterTest::AddCurrency() {
    if (auto* store = Store()) store->AddCurrency(Economy::Currency::Coins, amount);
}

void CurrencyAdjusterTest::RemoveCurrency() {
    // No CanSpend check comes first, so a balance that is too small is left to SpendCurrency.
    if (auto* store = Store()) store->SpendCurrency(Economy::Currency::Coins, amount);
}

} // namespace Zanto
