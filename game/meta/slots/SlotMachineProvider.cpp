/*
 * Tracks live slot machines by listening to their created and destroyed events, so that other code
 * can ask for the current one. Machines are appended as they wake and looked up from the back,
 * which makes the newest live one current. The subscriptions must exist before a machine wakes,
 * because each machine announces itself just once, in its Awake.
 */
#include "game/meta/slots/SlotMachineProvider.h"

#include "game/framework/debug/DebugsController.h"
#include "game/meta/slots/SlotMachineController.h"
#include "game/meta/slots/SlotMachineEvents.h"

#include <algorithm>

namespace Zanto::Pelko {

void SlotMachineProvider::Awake() {
    PersistentSingleton::Awake();
    // An instance flagged by the base class stops here and subscribes to nothing; its ids stay 0,
    // so OnDestroy has nothing to undo.
    if (wasDestroyed) return;
    m_added = SlotMachineEvents::OnSlotMachineGenerated.Subscribe(
        [this](SlotMachineController& m) { AddSlotMachine(m); });
    m_removed = SlotMachineEvents::OnSlotMachineDestroyed.Subscribe(
        [this](SlotMachineController& m) { RemoveSlotMachine(m); });
}

void SlotMachineProvider::OnDestroy() {
    if (m_added != 0) SlotMachineEvents::OnSlotMachineGenerated.Unsubscribe(m_added);
    if (m_removed != 0) SlotMachineEvents::OnSlotMachineDestroyed.Unsubscribe(m_removed);
    m_added = m_removed = 0;
}

SlotMachineController* SlotMachineProvider::CurrenctSlotMachine() const {
    // References that no longer resolve are skipped: with A and B stored and B gone, A is
    // returned. The error below is therefore also logged when the list holds only dead references.
    for (auto it = slotMachinesStored.rbegin(); it != slotMachinesStored.rend(); ++it)
        if (SlotMachineController* machine = it->Get()) return machine;
    DebugsController::Send("Failed to get CurrentSlotMachine from provider. List is empty. Returning null...",
                           DebugType::Error);
    return nullptr;
}

void SlotMachineProvider::AddSlotMachine(SlotMachineController& machine) {
    const bool listed = std::any_of(slotMachinesStored.begin(), slotMachinesStored.end(),
                                    [&machine](const auto& m) { return m.Get() == &machine; });
    // A second entry would survive the single erase in RemoveSlotMachine, so duplicates are turned
    // away.
    if (listed) {
        DebugsController::Send(
            "Tried to add a existing SlotMachineController to the provider. This should be prevented "
            "as it can cause weird behaviours.",
            DebugType::Warning);
        return;
    }
    slotMachinesStored.emplace_back(&machine);
}

void SlotMachineProvider::RemoveSlotMachine(SlotMachineController& machine) {
    const auto it = std::find_if(slotMachinesStored.begin(), slotMachinesStored.end(),
                                 [&machine](const auto& m) { return m.Get() == &machine; });
    if (it == slotMachinesStored.end()) {
        DebugsController::Send(
            "Tried to remove a SlotMachineController that doesnt exist in the provider. This should "
            "be prevented as it can cause weird behaviours.",
            DebugType::Warning);
        return;
    }
    // Erasing keeps the order of the rest, so removing the newest machine makes the one before it
    // current.
    slotMachinesStored.erase(it);
}

} // namespace Zanto::Pelko
