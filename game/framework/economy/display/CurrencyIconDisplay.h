#pragma once
// Shows the picture of a currency, taken from the game mode's CurrencyViewData when it wakes.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/framework/economy/Currency.h"

namespace Zanto::Economy::Display {

class CurrencyIconDisplay : public engine::Behaviour {
public:
    Currency currency = Currency::Coins;
    engine::Ref<engine::Image> icon;

    // Takes the image on the component's own object.
    void OnValidate() override;
    void Awake() override;
};

} // namespace Zanto::Economy::Display
