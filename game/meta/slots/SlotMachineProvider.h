#pragma once
// Keeps the machines in wake order; the latest is the current one.

#include "engine/core/Object.h"
#include "game/framework/singletons/PersistentSingleton.h"

#include <vector>

namespace Zanto::Pelko {

class SlotMachineController;

class SlotMachineProvider : public PersistentSingleton<SlotMachineProvider> {
public:
    static constexpr int ExecutionOrder = -1;

    std::vector<engine::Ref<SlotMachineController>> slotMachinesStored;

    void Awake() override;
    void OnDestroy() override;

    SlotMachineController* CurrenctSlotMachine() const;
    void AddSlotMachine(SlotMachineController& machine);
    void RemoveSlotMachine(SlotMachineController& machine);

private:
    int m_added = 0, m_removed = 0;
};

} // namespace Zanto::Pelko
