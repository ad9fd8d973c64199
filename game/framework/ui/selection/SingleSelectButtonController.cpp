/*
 * Listens to a set of selectables and, when one reports being selected, deselects the rest. Awake
 * fills both Selectables and m_subscriptions; the latter pairs each raw pointer with an owner
 * reference, which Alive and OnDestroy consult before the pointer is used.
 */
#include "game/framework/ui/selection/SingleSelectButtonController.h"

#include "engine/core/GameObject.h"

namespace Zanto {

void SingleSelectButtonController::Awake() {
    Selectables = GetGameObject().GetComponentsInChildren<ISelectable>(true);
    engine::Ref<SingleSelectButtonController> self(this);
    for (ISelectable* selectable : Selectables) {
        const int id = selectable->OnSelect().Subscribe([self](ISelectable& s, bool state) {
            if (SingleSelectButtonController* group = self.Get()) group->SelectButton(s, state);
        });
        m_subscriptions.push_back(
            {engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(selectable)), selectable, id});
    }
}

void SingleSelectButtonController::OnDestroy() {
    for (const Subscription& s : m_subscriptions)
        if (s.owner.Get()) s.selectable->OnSelect().Unsubscribe(s.id);
    m_subscriptions.clear();
}

// A selectable without a subscription counts as not alive.
bool SingleSelectButtonController::Alive(const ISelectable* selectable) const {
    for (const Subscription& s : m_subscriptions)
        if (s.selectable == selectable) return s.owner.Get() != nullptr;
    return false;
}

void SingleSelectButtonController::SelectButton(ISelectable& wasSelected, bool state) {
    // Ends the recursion: selecting B among A, B and C sends false to A and C, whose own events
    // come back here and stop.
    if (!state) return;
    for (ISelectable* other : Selectables)
        if (other != &wasSelected && Alive(other)) other->SetSelection(false);
}

} // namespace Zanto
