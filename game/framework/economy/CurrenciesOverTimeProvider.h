#pragma once
// Keeps the timed-grant controllers that sit on its object and its children, so displays can find the one
// behind a settings asset.

#include "engine/core/Object.h"
#include "game/framework/economy/CurrencyOverTimeController.h"
#include "game/framework/economy/CurrencyOverTimeSettings.h"
#include "game/framework/singletons/PersistentSingleton.h"

#include <vector>

namespace Zanto::Economy {

class CurrenciesOverTimeProvider : public PersistentSingleton<CurrenciesOverTimeProvider> {
public:
    std::vector<engine::Ref<CurrencyOverTimeController>> AllCurrenciesOvertime;

    // Refills the list with the controllers on this object and its children, in hierarchy order.
    void OnValidate() override;

    // The first controller with that settings asset, or none with an error line.
    CurrencyOverTimeController* GetControllerBySettings(const CurrencyOverTimeSettings* targetSettings) const;
};

} // namespace Zanto::Economy
