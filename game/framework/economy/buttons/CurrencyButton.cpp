/*
 * Holds what purchase buttons share: it wires the two faces to Buy and CantBuy, keeps labels and
 * face in step with the balance, and announces the outcome. Start runs the derived Setup and then
 * subscribes to currency updates, which reach CurrencyWasSpent until OnDestroy. Derived classes
 * choose the price and do the spending, with SetupFaces, ShowPriceAndState and FinishPurchase as
 * their building blocks.
 */
#include "game/framework/economy/buttons/CurrencyButton.h"

#include "engine/core/GameObject.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/economy/CurrencyEvents.h"
#include "game/framework/economy/CurrencyManager.h"
#include "game/framework/helpers/Instantiator.h"

#include <string>

namespace Zanto::Economy::Buttons {

void CurrencyButton::OnValidate() {
    if (!button) button = GetGameObject().GetComponent<MultipleImageButton>();
}

void CurrencyButton::Start() {
    Setup();
    // The handler captures a Ref instead of the raw pointer, so a call that comes after the button
    // is gone finds null and does nothing.
    engine::Ref<CurrencyButton> self(this);
    m_listener = CurrencyEvents::OnCurrencyUpdated.Subscribe([self](Currency c, int amount) {
        if (CurrencyButton* b = self.Get()) b->CurrencyWasSpent(c, amount);
    });
}

void CurrencyButton::OnDestroy() {
    // Zero means not subscribed, which is the case when the object is destroyed before Start ran.
    if (m_listener) CurrencyEvents::OnCurrencyUpdated.Unsubscribe(m_listener);
    m_listener = 0;
}

void CurrencyButton::SetPrice(int newPrice) {
    price = newPrice;
    UpdateButton();
}

bool CurrencyButton::HasEnoughCurrency() {
    return AmountOf(currency) >= price;
}

bool CurrencyButton::CheckBuyConditions() const {
    for (const auto& condition : BuyConditions)
        if (condition && !condition()) return false;
    return true;
}

void CurrencyButton::SetupFaces() {
    engine::Ref<CurrencyButton> self(this);
    if (MultipleImageButton* drawn = button.Get()) {
        // A face the button lacks has been reported by GetStateButton; the other one still works.
        if (ImageButtonData* active = drawn->GetStateButton(ButtonState::Active))
            active->OnClick = [self] {
                if (CurrencyButton* b = self.Get()) b->Buy();
            };
        if (ImageButtonData* inactive = drawn->GetStateButton(ButtonState::Inactive))
            inactive->OnClick = [self] {
                if (CurrencyButton* b = self.Get()) b->CantBuy();
            };
    } else {
        DebugsController::MissingReference("button");
    }
    // The condition goes in before the first UpdateButton, or the first face would ignore the
    // balance. It calls the virtual HasEnoughCurrency, so a derived class's own rule counts. Each
    // call of SetupFaces appends another copy.
    BuyConditions.push_back([self] {
        CurrencyButton* b = self.Get();
        return b != nullptr && b->HasEnoughCurrency();
    });
    UpdateButton();
}

void CurrencyButton::ShowPriceAndState(int shownPrice) {
    const std::string text = std::to_string(shownPrice);
    for (const auto& label : pricesTexts)
        if (engine::Label* l = label.Get()) l->SetText(text);
    if (MultipleImageButton* drawn = button.Get()) drawn->SetState(CheckBuyConditions());
}

void CurrencyButton::FinishPurchase() {
    // The refresh precedes OnPurchase, so listeners find the button already showing the state
    // after the spend.
    UpdateButton();
    if (!purchaseFeedback.empty()) {
        const glm::vec3 at = button ? button->GetGameObject().GetTransform().Position()
                                    : GetGameObject().GetTransform().Position();
        Instantiator::Create(purchaseFeedback, at, true, kFeedbackSeconds);
    }
    RaisePurchase(true);
}

void CurrencyButton::RaisePurchase(bool done) {
    if (OnPurchase.HasListeners()) OnPurchase.Invoke(done);
}

// With no store the balance reads as 0, so any price above zero is out of reach.
int CurrencyButton::AmountOf(Currency c) const {
    CurrencyManager* store = CurrencyManager::Instance.Get();
    if (!store) {
        DebugsController::MissingReference("CurrencyManager");
        return 0;
    }
    return store->GetAmountOf(c);
}

} // namespace Zanto::Economy::Buttons
