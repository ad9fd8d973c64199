#pragma once
// Ties the home screen's Buy button to the theme panel: it always shows and charges the price of the theme
// a purchase would unlock, buys it with BuyNextBackground, and is inactive when no theme is left to buy.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/framework/economy/buttons/NormalCurrencyButton.h"
#include "game/meta/background/BackgroundManager.h"

namespace Zanto {

class ThemeBuyBinding : public engine::Behaviour {
public:
    // After the theme manager has read its saved theme, before the button's own set-up.
    static constexpr int ExecutionOrder = -20;

    engine::Ref<Pelko::BackgroundManager> themes;
    engine::Ref<Economy::Buttons::NormalCurrencyButton> button;

    void Start() override;
    void OnDestroy() override;
    void ShowNextPrice();

private:
    int m_listener = 0;
};

} // namespace Zanto
