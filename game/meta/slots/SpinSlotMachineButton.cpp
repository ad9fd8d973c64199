/*
 * Turns a completed purchase into a spin of the provider's current machine. The machine's start
 * and finish events lock and unlock the purchase button, so the lock follows the reels and not the
 * click.
 */
#include "game/meta/slots/SpinSlotMachineButton.h"

#include "game/framework/ui/buttons/MultipleImageButton.h"
#include "game/meta/slots/SlotMachineController.h"
#include "game/meta/slots/SlotMachineEvents.h"
#include "game/meta/slots/SlotMachineProvider.h"

namespace Zanto::Pelko {

void SpinSlotMachineButton::Awake() {
    if (auto* buy = button.Get())
        m_purchase = buy->OnPurchase.Subscribe([this](bool done) { PurchaseResult(done); });
}

void SpinSlotMachineButton::Start() {
    UpdateCurrencyButtonState(true);
    m_start = SlotMachineEvents::OnMachineStartSpin.Subscribe([this] { UpdateCurrencyButtonState(false); });
    m_finish =
        SlotMachineEvents::OnMachineFinishedSpin.Subscribe([this] { UpdateCurrencyButtonState(true); });
}

void SpinSlotMachineButton::OnDestroy() {
    // The purchase event belongs to the button, so it can only be left while that button still
    // exists. The machine events are static and are left either way.
    if (auto* buy = button.Get(); buy && m_purchase != 0) buy->OnPurchase.Unsubscribe(m_purchase);
    if (m_start != 0) SlotMachineEvents::OnMachineStartSpin.Unsubscribe(m_start);
    if (m_finish != 0) SlotMachineEvents::OnMachineFinishedSpin.Unsubscribe(m_finish);
}

void SpinSlotMachineButton::PurchaseResult(bool purchased) {
    // A purchase that did not go through must not start the reels.
    if (!purchased) return;
    if (SlotMachineProvider* provider = SlotMachineProvider::Instance.Get())
        if (SlotMachineController* machine = provider->CurrenctSlotMachine()) machine->StartSpin();
}

void SpinSlotMachineButton::UpdateCurrencyButtonState(bool interactable) {
    auto* buy = button.Get();
    MultipleImageButton* faces = buy ? buy->button.Get() : nullptr;
    if (!faces) return;
    // Both faces are switched, whichever is showing, because the button may change face while the
    // reels turn.
    for (ButtonState state : {ButtonState::Active, ButtonState::Inactive})
        if (ImageButtonData* face = faces->GetStateButton(state); face && face->button != nullptr)
            face->button->SetInteractable(interactable);
}

} // namespace Zanto::Pelko
