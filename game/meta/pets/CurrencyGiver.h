#pragma once
// Gives the current pet-coin award when its object wakes: placed on a window, it pays as the window opens.

#include "engine/core/Component.h"
#include "game/framework/economy/Currency.h"

namespace Zanto::Pelko {

class CurrencyGiver : public engine::Behaviour {
public:
    Economy::Currency CurrencyToGive = Economy::Currency::PelkoCoins;
    bool GiveOnAwake = true;

    void Awake() override;
    void GiveCurrency();
};

} // namespace Zanto::Pelko
