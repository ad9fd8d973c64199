#pragma once
// A slot machine: builds its reels, draws each spin's result before the reels move, starts them one after
// another and pays when its own last reel has landed.

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/meta/slots/SlotMachineConfig.h"
#include "game/meta/slots/SlotMachineRow.h"

#include <memory>
#include <vector>

namespace Zanto::Pelko {

class SlotMachineController : public engine::Behaviour {
public:
    std::shared_ptr<const SlotMachineConfig> Config;
    std::shared_ptr<const SlotsWeightsSettings> Weights;
    engine::Ref<engine::Transform> rowsLayoutGroup;
    std::vector<engine::Ref<SlotMachineRow>> rows;
    int slotsSpinning = 0;
    bool canSpin = false;

    void Awake() override;
    void OnDestroy() override;

    void SetupMachine();
    void StartSpin();
    void SpawnRows();
    void SetRowsSpinValues();
    void SpawnSlotsInRows();
    void SetupRowsValues();
    void RowStoppedSpinning(SlotMachineRow& row);

private:
    engine::Routine SetupRoutine();
    engine::Routine SpinRoutine();
    bool OwnsRow(const SlotMachineRow& row) const;
    int m_finishedListener = 0;
};

} // namespace Zanto::Pelko
