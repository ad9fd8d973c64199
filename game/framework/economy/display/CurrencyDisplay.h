#pragma once
// The common base of the two currency counters: the currency shown and the label it is written in.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/text/Label.h"
#include "game/framework/economy/Currency.h"

namespace Zanto::Economy::Display {

class CurrencyDisplay : public engine::Behaviour {
public:
    Currency currency = Currency::Coins;
    engine::Ref<engine::Label> displayText;

    // Takes the label on the component's own object.
    void OnValidate() override;
    // Writes the store's amount of the currency.
    void Awake() override;
    // For the display's own currency: UpdateDisplay(amount); any other is ignored.
    virtual void TransactionCompleted(Currency currencyUsed, int amount);
    // Rewrites the label from the store (the amount argument is not used) and logs it.
    virtual void UpdateDisplay(int amount);

protected:
    // The store's amount as compact text into the label; a missing store or label is logged and skipped.
    void WriteCurrentAmount();
    void WriteAmount(int amount);
};

} // namespace Zanto::Economy::Display
