/*
 * Runs a slot machine from building its reels to announcing that a spin is over. Setup fills the
 * reels with symbols, waits a frame, reads their positions and starts listening for landings. A
 * spin stores its result first, hands each reel its symbol, then starts the reels in turn; each
 * landing lowers a shared counter, and the last one raises the finish event. The stored result
 * outlives the spin, since the pay-out reads it from there.
 */
#include "game/meta/slots/SlotMachineController.h"

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/economy/CurrencyManager.h"
#include "game/meta/slots/SlotMachineActions.h"
#include "game/meta/slots/SlotMachineEvents.h"
#include "game/meta/slots/SlotMachineResultController.h"

namespace Zanto::Pelko {

// The weights check throws on a bad configuration, so it runs before the machine is announced or
// any reel is built.
void SlotMachineController::Awake() {
    // Symbols the machine cannot show must not be drawable.
    if (Weights && Config) Weights->CheckAgainst(*Config->allSlotDatas);
    SlotMachineEvents::OnSlotMachineGenerated.Invoke(*this);
    SetupMachine();
    canSpin = true;
}

void SlotMachineController::Update() {
    if (engine::Input::GetMouseButtonDown(1)) TryBuySpin();
}

// Everything is checked before the Spin is taken, so a refused attempt costs nothing.
bool SlotMachineController::TryBuySpin() {
    auto* store = Economy::CurrencyManager::Instance.Get();
    if (!canSpin || !store || !store->CanSpend(Economy::Currency::Spin, 1)) return false;
    store->SpendCurrency(Economy::Currency::Spin, 1);
    StartSpin();
    return true;
}

void SlotMachineController::OnDestroy() {
    // Still pending means the finish event has not been raised, so the result is settled here,
    // without the on-screen effect. The flag is cleared first so that the spin cannot be paid from
    // here twice.
    if (m_spinPending) {
        m_spinPending = false;
        SlotMachineActions::PayOut(*this, false);
    }
    if (m_finishedListener != 0) SlotMachineEvents::OnSpinFinished.Unsubscribe(m_finishedListener);
    m_finishedListener = 0;
    SlotMachineEvents::OnSlotMachineDestroyed.Invoke(*this);
}

void SlotMachineController::SetupMachine() {
    StartRoutine(SetupRoutine());
}

void SlotMachineController::SpawnRows() {
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (SlotMachineRow* row = it->Get()) engine::Destroy(row->GetGameObject());
    rows.clear();
    for (int i = 0; i < Config->numberOfRows; ++i) {
        engine::GameObject* go = engine::Instantiate(Config->rowTemplate, rowsLayoutGroup.Get());
        // An instance without a row component is not stored, so the list can end up shorter than
        // the configured number.
        if (SlotMachineRow* row = go ? go->GetComponent<SlotMachineRow>() : nullptr) {
            row->id = i;
            rows.emplace_back(row);
        }
    }
}

void SlotMachineController::SetRowsSpinValues() {
    for (auto& row : rows)
        if (row != nullptr) {
            row->numberOfSpins = Config->numberOfSpins;
            row->spinDuration = Config->spinDuration;
            row->landingSpeed = Config->landingSpeed;
        }
}

void SlotMachineController::SpawnSlotsInRows() {
    for (auto& row : rows) {
        if (row == nullptr) continue;
        // Each reel gets its own shuffle, so one symbol sits at different places on different
        // reels. That is why a result is passed on as a symbol and not as a slot number.
        const std::vector<SlotDataPtr> order = Config->allSlotDatas->GetShuffled();
        const size_t n = order.size();
        // Slot k shows symbol k mod N, so the three repeats at the end exist for any number of symbols.
        for (size_t k = 0; k < n + 3; ++k)
            row->SpawnSlot(order[k % n]);
    }
}

void SlotMachineController::SetupRowsValues() {
    for (auto& row : rows)
        if (row != nullptr) {
            row->GetPositionValues();
            row->FixPosition();
        }
}

engine::Routine SlotMachineController::SetupRoutine() {
    // Reels already placed in the list are kept when their number matches the configuration;
    // otherwise all are replaced.
    if (static_cast<int>(rows.size()) != Config->numberOfRows) {
        DebugsController::Send("Rows.count doesnt match Config.numberOfRows. Creating new Rows.");
        SpawnRows();
    }
    SetRowsSpinValues();
    SpawnSlotsInRows();
    co_await engine::WaitForNextFrame{};
    SetupRowsValues();
    m_finishedListener =
        SlotMachineEvents::OnSpinFinished.Subscribe([this](SlotMachineRow& row) { RowStoppedSpinning(row); });
}

void SlotMachineController::StartSpin() {
    if (!canSpin) return;
    StartRoutine(SpinRoutine());
}

engine::Routine SlotMachineController::SpinRoutine() {
    m_result.clear();
    if (SlotMachineResultController* results = SlotMachineResultController::Instance.Get())
        m_result = results->GetDatas();
    // Stops at the shorter of the two lists, so a result with fewer symbols than reels leaves the
    // remaining reels without a new target.
    for (size_t i = 0; i < rows.size() && i < m_result.size(); ++i) {
        if (rows[i] == nullptr || !m_result[i]) continue;
        rows[i]->WantedSlotData(m_result[i]);
        DebugsController::Send("Row " + std::to_string(i + 1) + " rigged data is: " + m_result[i]->Name());
    }
    SlotMachineEvents::OnMachineStartSpin.Invoke();
    canSpin = false;
    m_spinPending = true;
    // The full count is set before the first reel moves. Counting reels as they start would let an
    // early landing reach 0 while others still wait: with 3 reels and a delay of 0.2, the last
    // starts about 0.4 seconds after the first.
    slotsSpinning = static_cast<int>(rows.size());
    for (auto& row : rows) {
        if (row != nullptr) row->Spin();
        co_await engine::WaitForSeconds{Config->delayBetweenStartSpins};
    }
}

bool SlotMachineController::OwnsRow(const SlotMachineRow& row) const {
    for (const auto& own : rows)
        if (own.Get() == &row) return true;
    return false;
}

// With three reels the counter goes 3, 2, 1, 0, and only the landing that reaches 0 ends the spin.
void SlotMachineController::RowStoppedSpinning(SlotMachineRow& row) {
    // Another machine's reel landing is none of this machine's business.
    if (!OwnsRow(row)) return;
    --slotsSpinning;
    if (slotsSpinning <= 0) {
        // Both flags change before the event, so listeners see an idle machine, and one that
        // destroys it does not set off a second pay-out.
        canSpin = true;
        // From here the pay-out is the listeners' (SlotMachineActions).
        m_spinPending = false;
        SlotMachineEvents::OnMachineFinishedSpin.Invoke();
    }
}

} // namespace Zanto::Pelko
