#pragma once
// The picture of one currency.

#include "engine/render/Sprite.h"
#include "game/framework/economy/Currency.h"

#include <memory>

namespace Zanto::Economy::Display {

struct CurrencyView {
    Currency currency = Currency::Coins;
    std::shared_ptr<engine::Sprite> icon;
};

} // namespace Zanto::Economy::Display
