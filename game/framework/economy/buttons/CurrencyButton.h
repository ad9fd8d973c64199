#pragma once
// A purchase button over a MultipleImageButton: its active face buys (spending the price through the
// store) and its inactive face reports that the purchase could not happen. OnPurchase tells the owner
// which of the two it was.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/text/Label.h"
#include "game/framework/economy/Currency.h"
#include "game/framework/events/Event.h"
#include "game/framework/ui/buttons/MultipleImageButton.h"

#include <functional>
#include <string>
#include <vector>

namespace Zanto::Economy::Buttons {

class CurrencyButton : public engine::Behaviour {
public:
    Currency currency = Currency::Coins;
    int price = 1;
    std::vector<engine::Ref<engine::Label>> pricesTexts;
    // The template created at the button after each purchase (none when empty), gone 2 seconds later.
    std::string purchaseFeedback;
    engine::Ref<MultipleImageButton> button;
    // All must hold for the active face; Setup adds HasEnoughCurrency, other components their own.
    std::vector<std::function<bool()>> BuyConditions;
    Event<bool> OnPurchase;

    static constexpr float kFeedbackSeconds = 2.0f;

    // Takes the MultipleImageButton on the component's own object.
    void OnValidate() override;
    void Start() override;
    void OnDestroy() override;

    virtual void CurrencyWasSpent(Currency currenyUsed, int newAmount) = 0;
    virtual void SetPrice(int newPrice);
    virtual void Setup() = 0;
    virtual void UpdateButton() = 0;
    virtual void Buy() = 0;
    virtual void CantBuy() = 0;
    virtual bool HasEnoughCurrency();

    // The conditions in order, stopping at the first that fails; true for none.
    bool CheckBuyConditions() const;

protected:
    // What both kinds do in Setup: the faces' clicks, the own condition, a first UpdateButton.
    void SetupFaces();
    // Every price label shows `shownPrice`; the face follows CheckBuyConditions.
    void ShowPriceAndState(int shownPrice);
    // After a spend: the refresh, the feedback object and OnPurchase(true).
    void FinishPurchase();
    void RaisePurchase(bool done);
    int AmountOf(Currency c) const;

private:
    int m_listener = 0;
};

} // namespace Zanto::Economy::Buttons
