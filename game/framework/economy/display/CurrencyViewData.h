#pragma once
// The pictures of the currencies, looked up by currency. Asset file (kind "CurrencyViewData"):
//
//     { "type": "CurrencyViewData", "currencyViews": [ { "currency": 1, "icon": "Coin" } ] }
//
// `icon` names a registered sprite; an unknown name is refused when the asset loads.

#include "engine/storage/AssetReader.h"
#include "game/framework/economy/display/CurrencyView.h"
#include "game/framework/settings/SettingsSO.h"

#include <memory>
#include <vector>

namespace Zanto::Economy::Display {

class CurrencyViewData : public SettingsSO {
public:
    std::vector<CurrencyView> currencyViews;

    // The first view of that currency, or none with a debug line.
    const CurrencyView* GetViewByCurrency(Currency type) const;

    static std::shared_ptr<CurrencyViewData> Load(const engine::AssetReader& reader);
};

} // namespace Zanto::Economy::Display
