/*
 * Turns a finished spin into its reward. The finish event leads to the provider's current machine,
 * whose stored result either runs a symbol's own action or adds the base coins. The pay-out itself
 * is static and takes the machine as an argument, so a machine can also settle its own spin
 * without going through this component or the provider.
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

// Symbols are compared as shared pointers, so a match means the same object, not equal contents.
// An empty result or a missing first symbol is no line, while a single reel with a symbol is one.
bool SlotMachineActions::IsFullLine(const std::vector<SlotDataPtr>& result) {
    if (result.empty() || !result.front()) return false;
    for (const SlotDataPtr& symbol : result)
        if (symbol != result.front()) return false;
    return true;
}

void SlotMachineActions::TryDoAction() {
    if (SlotMachineController* machine = Controller()) PayOut(*machine, true);
}

void SlotMachineActions::GiveBaseReward() {
    if (SlotMachineController* machine = Controller()) PayBaseReward(*machine, true);
}

void SlotMachineActions::PayOut(const SlotMachineController& machine, bool feedback) {
    // The result drawn at the start, which is what the reels were sent to land on.
    const std::vector<SlotDataPtr>& result = machine.SpinResult();
    // An empty result pays nothing at all, not even the base reward.
    if (result.empty()) return;
    if (IsFullLine(result))
        result.front()->Action();
    else
        PayBaseReward(machine, feedback);
}

void SlotMachineActions::PayBaseReward(const SlotMachineController& machine, bool feedback) {
    if (!machine.Config) return;
    DebugsController::Send("Giving Base Reward...");
    if (auto* store = Economy::CurrencyManager::Instance.Get())
        store->AddCurrency(Economy::Currency::Coins, machine.Config->BaseReward);
    // Only the effect depends on the flag; the coins above are added either way.
    if (feedback && !machine.Config->BaseRewardFeedback.empty()) {
        // Integer halves put the effect at the screen's centre in whole pixels: a width of 1081
        // gives 540.
        const int halfWidth = engine::Device::ScreenWidth() / 2,
                  halfHeight = engine::Device::ScreenHeight() / 2;
        Instantiator::Create(machine.Config->BaseRewardFeedback,
                             {static_cast<float>(halfWidth), static_cast<float>(halfHeight), 0.0f}, true,
                             4.0f);
    }
}

} // namespace Zanto::Pelko
