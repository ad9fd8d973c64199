/*
 * Works by subscription: a completed purchase unlocks the theme first, and then the button is
 * repriced for the one after it.
 */
#include "game/scenes/ThemeBuyBinding.h"

namespace Zanto {

void ThemeBuyBinding::Start() {
    Economy::Buttons::NormalCurrencyButton* buy = button.Get();
    Pelko::BackgroundManager* manager = themes.Get();
    if (!buy || !manager || !manager->bgList) return;
    // The lambdas hold Refs and test them on use, as the button may outlive the manager or this
    // binding.
    engine::Ref<Pelko::BackgroundManager> target = themes;
    buy->BuyConditions.push_back([target] { return target != nullptr && target->CanBuyNext(); });
    engine::Ref<ThemeBuyBinding> self(this);
    m_listener = buy->OnPurchase.Subscribe([self, target](bool done) {
        if (!done || target == nullptr) return;
        target->BuyNextBackground();
        if (ThemeBuyBinding* binding = self.Get()) binding->ShowNextPrice();
    });
    ShowNextPrice();
}

void ThemeBuyBinding::ShowNextPrice() {
    Economy::Buttons::NormalCurrencyButton* buy = button.Get();
    Pelko::BackgroundManager* manager = themes.Get();
    if (buy && manager) buy->SetPrice(manager->NextBackground().price);
}

void ThemeBuyBinding::OnDestroy() {
    // Zero means Start returned before subscribing, so there is nothing to remove.
    if (Economy::Buttons::NormalCurrencyButton* buy = button.Get(); buy && m_listener != 0)
        buy->OnPurchase.Unsubscribe(m_listener);
}

} // namespace Zanto
