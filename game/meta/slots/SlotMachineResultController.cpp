/*
 * Decides the symbols of a spin before the reels move. GetDatas first tries the forcing method
 * queued last, and falls back to one weighted draw per reel if there is none or its result is too
 * short. Both paths fill the shared datasToGive list, and the caller receives a copy.
 */
#include "game/meta/slots/SlotMachineResultController.h"

#include "game/framework/debug/DebugsController.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/framework/settings/SettingsContainer.h"
#include "game/meta/slots/SlotMachineController.h"
#include "game/meta/slots/SlotMachineProvider.h"

namespace Zanto::Pelko {

void SlotMachineResultController::Awake() {
    PersistentSingleton::Awake();
    // Weights that are already assigned take precedence over those of the current game mode.
    if (wasDestroyed || TargetWeightSettings) return;
    if (auto* modes = GameModes::GameModeProvider::Instance.Get())
        if (auto settings = modes->CurrentSettings())
            TargetWeightSettings = settings->GetSettings<SlotsWeightsSettings>();
}

SlotMachineController* SlotMachineResultController::CurrentSlotMachine() const {
    SlotMachineProvider* provider = SlotMachineProvider::Instance.Get();
    return provider ? provider->CurrenctSlotMachine() : nullptr;
}

int SlotMachineResultController::ReelCount() const {
    SlotMachineController* machine = CurrentSlotMachine();
    return machine ? static_cast<int>(machine->rows.size()) : 0;
}

std::vector<SlotDataPtr> SlotMachineResultController::GetDatas() {
    datasToGive.clear();
    if (!forcingMethods.empty()) {
        forcingMethods.back()(datasToGive);
        // A forced result must name a symbol for every reel, or it is no result at all.
        if (!datasToGive.empty() && static_cast<int>(datasToGive.size()) >= ReelCount()) {
            forcingMethods.pop_back();
            return datasToGive;
        }
        // Drops a partial forced result, because the random draw appends to this list.
        datasToGive.clear();
        DebugsController::Send(
            "Tried to rig result from SlotMachine but current slot machine doesnt have the wanted "
            "rigged data. Skipping rigged result and giving random result.");
    }
    GiveRandomUsingWeights();
    return datasToGive;
}

void SlotMachineResultController::GiveRandomUsingWeights() {
    const int reels = ReelCount();
    // Each reel is drawn independently, so symbols can repeat. Without weights a null is pushed
    // for each reel, which keeps the list as long as the reel list.
    for (int i = 0; i < reels; ++i)
        datasToGive.push_back(TargetWeightSettings ? TargetWeightSettings->GetRandomDataFromContainer()
                                                   : nullptr);
    DebugsController::Send("SlotMachine NOT rigged. Giving random result using weights from settings");
}

} // namespace Zanto::Pelko
