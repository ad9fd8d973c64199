#pragma once
// Pays a finished spin: a full line runs its symbol's action, anything else the base reward in coins.

#include "engine/core/Component.h"

namespace Zanto::Pelko {

class SlotMachineController;

class SlotMachineActions : public engine::Behaviour {
public:
    SlotMachineController* Controller() const;

    void Start() override;
    void OnDestroy() override;
    void TryDoAction();
    void GiveBaseReward();

private:
    int m_listener = 0;
};

} // namespace Zanto::Pelko
