#pragma once
// A slot machine: builds its reels, draws each spin's result before the reels move, starts them one after
// another and pays when its own last reel has landed.
//
// A spin is paid for before it starts, so it always ends paid: a machine destroyed while its reels still
// turn (the player left the screen) pays the result drawn at the start as it goes.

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
    // The developer control: the secondary pointer button buys and starts a spin.
    void Update() override;
    void OnDestroy() override;

    void SetupMachine();
    void StartSpin();
    void SpawnRows();
    void SetRowsSpinValues();
    void SpawnSlotsInRows();
    void SetupRowsValues();
    void RowStoppedSpinning(SlotMachineRow& row);
    // Spends one Spin and starts a spin, when the machine is idle and a Spin is held.
    bool TryBuySpin();
    // The symbols the running (or last) spin was drawn to land on, one per reel.
    const std::vector<SlotDataPtr>& SpinResult() const { return m_result; }
    bool IsSpinPending() const { return m_spinPending; }

private:
    engine::Routine SetupRoutine();
    engine::Routine SpinRoutine();
    bool OwnsRow(const SlotMachineRow& row) const;
    int m_finishedListener = 0;
    std::vector<SlotDataPtr> m_result;
    // Between the start of a spin and its pay-out.
    bool m_spinPending = false;
};

} // namespace Zanto::Pelko
