/*
 * Holds references to the timed-grant controllers below one object and finds one by its settings
 * asset. OnValidate rebuilds the list from scratch, so repeated calls leave no duplicates, and
 * lookups see only what its last run or a direct edit put there.
 */
#include "game/framework/economy/CurrenciesOverTimeProvider.h"

#include "engine/core/GameObject.h"
#include "game/framework/debug/DebugsController.h"

namespace Zanto::Economy {

void CurrenciesOverTimeProvider::OnValidate() {
    AllCurrenciesOvertime.clear();
    for (CurrencyOverTimeController* controller :
         GetGameObject().GetComponentsInChildren<CurrencyOverTimeController>(true))
        AllCurrenciesOvertime.emplace_back(controller);
}

CurrencyOverTimeController*
CurrenciesOverTimeProvider::GetControllerBySettings(const CurrencyOverTimeSettings* targetSettings) const {
    // Settings are matched by address, not by name or content, and a reference that yields no
    // controller is skipped.
    for (const auto& ref : AllCurrenciesOvertime)
        if (CurrencyOverTimeController* controller = ref.Get())
            if (targetSettings && controller->settings.get() == targetSettings) return controller;
    DebugsController::Send("Failed to get CurrencyOverTimeController which settings named " +
                               (targetSettings ? targetSettings->Name() : std::string("(none)")) +
                               ". Returning null...",
                           DebugType::Error);
    return nullptr;
}

} // namespace Zanto::Economy
