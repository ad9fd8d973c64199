/*
 * Writes the balance of one currency into a label as shortened text. Awake and UpdateDisplay both
 * go through WriteCurrentAmount, which asks the store, while WriteAmount takes the number from its
 * caller, so a derived counter can show values in between.
 */
#include "game/framework/economy/display/CurrencyDisplay.h"

#include "engine/core/GameObject.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/economy/CurrencyManager.h"
#include "game/framework/helpers/StringFormatExtensions.h"

namespace Zanto::Economy::Display {

void CurrencyDisplay::OnValidate() {
    // Only an empty reference is filled, so a label that was assigned by hand stays.
    if (!displayText) displayText = GetGameObject().GetComponent<engine::Label>();
}

void CurrencyDisplay::Awake() {
    WriteCurrentAmount();
}

void CurrencyDisplay::TransactionCompleted(Currency currencyUsed, int amount) {
    if (currencyUsed == currency) UpdateDisplay(amount);
}

void CurrencyDisplay::UpdateDisplay(int) {
    WriteCurrentAmount();
    DebugsController::Send("Updated CurrencyDisplay with Currency " + CurrencyName(currency) + ".");
}

void CurrencyDisplay::WriteCurrentAmount() {
    CurrencyManager* store = CurrencyManager::Instance.Get();
    // The label keeps its old text here, as a zero would look like a real balance.
    if (!store) {
        DebugsController::MissingReference("CurrencyManager");
        return;
    }
    WriteAmount(store->GetAmountOf(currency));
}

void CurrencyDisplay::WriteAmount(int amount) {
    engine::Label* label = displayText.Get();
    if (!label) {
        DebugsController::MissingReference("displayText");
        return;
    }
    label->SetText(StringFormatExtensions::BigValuesRounding(amount));
}

} // namespace Zanto::Economy::Display
