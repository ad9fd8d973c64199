/*
 * Shows what a spin won and keeps it hidden while the reels turn. Between Start and OnDestroy two
 * machine events drive it: the start of a spin hides the root, and the end of one reads the
 * current machine's result and fills in the label. Only the two subscription ids are kept from one
 * spin to the next.
 */
#include "game/meta/slots/SlotResultDisplay.h"

#include "engine/tween/Tween.h"
#include "game/meta/common/MetaFormat.h"
#include "game/meta/slots/SlotMachineActions.h"
#include "game/meta/slots/SlotMachineController.h"
#include "game/meta/slots/SlotMachineEvents.h"
#include "game/meta/slots/SlotMachineProvider.h"

namespace Zanto::Pelko {

void SlotResultDisplay::Start() {
    Hide();
    m_start = SlotMachineEvents::OnMachineStartSpin.Subscribe([this] { Hide(); });
    m_finish = SlotMachineEvents::OnMachineFinishedSpin.Subscribe([this] { ShowResult(); });
}

void SlotResultDisplay::OnDestroy() {
    // Zero stands for "not subscribed", so destroying a display that never started unsubscribes
    // nothing.
    if (m_start != 0) SlotMachineEvents::OnMachineStartSpin.Unsubscribe(m_start);
    if (m_finish != 0) SlotMachineEvents::OnMachineFinishedSpin.Unsubscribe(m_finish);
    m_start = m_finish = 0;
}

void SlotResultDisplay::Hide() {
    if (engine::GameObject* root = resultRoot.Get()) root->SetActive(false);
}

void SlotResultDisplay::ShowResult() {
    SlotMachineProvider* provider = SlotMachineProvider::Instance.Get();
    SlotMachineController* machine = provider ? provider->CurrenctSlotMachine() : nullptr;
    engine::GameObject* root = resultRoot.Get();
    // Without a machine, a root or a result, the display stays as it was, which is hidden once
    // Start has run.
    if (!machine || !root || machine->SpinResult().empty()) return;
    if (engine::Label* text = resultText.Get())
        text->SetText(
            SlotMachineActions::IsFullLine(machine->SpinResult())
                ? fullLineText
                : MetaFormat::Format(rewardWrapper, machine->Config ? machine->Config->BaseReward : 0));
    root->SetActive(true);
    // A small pop as it appears.
    root->GetTransform().SetLocalScale(glm::vec3(0.6f));
    // Growing from the 0.6 just set makes each showing pop alike, wherever an earlier tween left
    // the scale.
    engine::Tween::Scale(root->GetTransform(), 1.0f, 0.25f).SetEase(engine::Ease::BackOut);
}

} // namespace Zanto::Pelko
