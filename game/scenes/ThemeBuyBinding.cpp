/*
 * Prices the Buy button from the next theme, blocks it while an unlock is pending, and buys that
 * theme once a purchase succeeds.
 */
#include "game/scenes/ThemeBuyBinding.h"

namespace Zanto {

void ThemeBuyBinding::Start() {
    Economy::Buttons::NormalCurrencyButton* buy = button.Get();
    Pelko::BackgroundManager* manager = themes.Get();
    if (!buy || !manager || !manager->bgList) return;
    buy->price = manager->NextBackground().price;
    engine::Ref<Pelko::BackgroundManager> target = themes;
    buy->BuyConditions.push_back([target] { return target != nullptr && !target->IsUnlockPending(); });
    m_listener = buy->OnPurchase.Subscribe([target](bool done) {
        if (done && target != nullptr) target->BuyNextBackground();
    });
}

void ThemeBuyBinding::OnDestroy() {
    // m_listener stays 0 when Start returned early, so 0 means there is nothing to unsubscribe.
    if (Economy::Buttons::NormalCurrencyButton* buy = button.Get(); buy && m_listener != 0)
        buy->OnPurchase.Unsubscribe(m_listener);
}

} // namespace Zanto
