#pragma once
// Pays a finished spin: a full line runs its symbol's action, anything else the base reward in coins.

#include "engine/core/Component.h"
#include "game/meta/slots/SlotMachineConfig.h"

#include <memory>
#include <vector>

namespace Zanto::Pelko {

class SlotMachineController;

class SlotMachineActions : public engine::Behaviour {
public:
    SlotMachineController* Controller() const;

    void Start() override;
    void OnDestroy() override;
    void TryDoAction();
    void GiveBaseReward();

    // Pays `machine`'s spin result: a full line runs its symbol's action, anything else the base reward
    // (with its effect when `feedback` is set). Also what a machine destroyed mid-spin settles with.
    static void PayOut(const SlotMachineController& machine, bool feedback);
    // Whether every reel of the result shows the same symbol.
    static bool IsFullLine(const std::vector<SlotDataPtr>& result);

private:
    static void PayBaseReward(const SlotMachineController& machine, bool feedback);
    int m_listener = 0;
};

} // namespace Zanto::Pelko
