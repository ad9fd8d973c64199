#pragma once
// Draws which symbol each reel lands on, or takes a queued forced result (last queued first).

#include "game/framework/singletons/PersistentSingleton.h"
#include "game/meta/slots/SlotMachineConfig.h"

#include <functional>
#include <memory>
#include <vector>

namespace Zanto::Pelko {

class SlotMachineController;

class SlotMachineResultController : public PersistentSingleton<SlotMachineResultController> {
public:
    std::vector<std::function<void(std::vector<SlotDataPtr>&)>> forcingMethods;
    std::vector<SlotDataPtr> datasToGive;
    std::shared_ptr<const SlotsWeightsSettings> TargetWeightSettings;

    void Awake() override;

    SlotMachineController* CurrentSlotMachine() const;
    std::vector<SlotDataPtr> GetDatas();
    void GiveRandomUsingWeights();

private:
    int ReelCount() const;
};

} // namespace Zanto::Pelko
