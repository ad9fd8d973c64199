/*
 * Settles a finished slot machine spin by comparing the symbols assigned to the reels. Start
 * subscribes TryDoAction to a static event that carries no machine, so each payout looks up the
 * provider's current machine. OnDestroy has to drop that subscription, because the callback
 * captures this object.
 */
#include "game/meta/slots/SlotMachineActions.h"

#include "engine/device/Device.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/economy/CurrencyManager.h"
#include "game/framework/helpers/Instantiator.h"
#include "game/meta/slots/SlotMachineController.h"
#include "game/meta/slots/SlotMachineEvents.h"
#include "game/meta/slots/SlotMachineProvider.h"

namespace Zanto::Pelko {

SlotMachineController* SlotMachineActions::Controller() const {
    SlotMachineProvider* provider = SlotMachineProvider::Instance.Get();
    return provider ? provider->CurrenctSlotMachine() : nullptr;
}

void SlotMachineActions::Start() {
    m_listener = SlotMachineEvents::OnMachineFinishedSpin.Subscribe([this] { TryDoAction(); });
}

void SlotMachineActions::OnDestroy() {
    if (m_listener != 0) SlotMachineEvents::OnMachineFinishedSpin.Unsubscribe(m_listener);
    m_listener = 0;
}

void SlotMachineActions::TryDoAction() {
    SlotMachineController* machine = Controller();
    if (!machine || machine->rows.empty()) return;
    // Symbols are compared by pointer, so a line counts only when the reels share one symbol
    // object. A missing first reel or null first symbol makes allSame false, which also keeps
    // Action from being called on null.
    const SlotDataPtr first = machine->rows.front() != nullptr ? machine->rows.front()->WantedData : nullptr;
    bool allSame = first != nullptr;
    for (auto& row : machine->rows)
        allSame = allSame && row != nullptr && row->WantedData == first;
    if (allSame)
        first->Action();
    else
        GiveBaseReward();
}

void SlotMachineActions::GiveBaseReward() {
    SlotMachineController* machine = Controller();
    if (!machine || !machine->Config) return;
    DebugsController::Send("Giving Base Reward...");
    // Without a currency manager no coins are added, but the effect below is still spawned.
    if (auto* store = Economy::CurrencyManager::Instance.Get())
        store->AddCurrency(Economy::Currency::Coins, machine->Config->BaseReward);
    if (!machine->Config->BaseRewardFeedback.empty()) {
        // The halves are whole numbers: a 1080 by 1921 screen gives 540 and 960.
        const int halfWidth = engine::Device::ScreenWidth() / 2,
                  halfHeight = engine::Device::ScreenHeight() / 2;
        Instantiator::Create(machine->Config->BaseRewardFeedback,
                             {static_cast<float>(halfWidth), static_cast<float>(halfHeight), 0.0f}, true,
                             4.0f);
    }
}

} // namespace Zanto::Pelko
