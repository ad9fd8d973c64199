/*
 * Mirrors a selectable's state into an animator parameter. Awake finds the selectable on the same
 * object and subscribes to it; each selection event then reaches SelectableIsSelected, which sets
 * the bool. OnDestroy ends the subscription if the selectable still lives.
 */
#include "game/framework/ui/selection/SelectionButtonFeedbacks.h"

#include "engine/core/GameObject.h"
#include "game/framework/debug/DebugsController.h"

namespace Zanto {

void SelectionButtonFeedbacks::Awake() {
    const std::string& name = GetGameObject().Name();
    m_selectable = GetGameObject().GetComponent<ISelectable>();
    if (!m_selectable) {
        DebugsController::Send("Failed to get ISelectable component from game object " + name +
                                   ". This script will do nothing!",
                               DebugType::Warning);
        // Leaves m_selectable null, which OnDestroy takes as nothing to unsubscribe.
        return;
    }
    // A plain interface pointer cannot tell whether its object still exists, so the same object is
    // also held as a component reference.
    m_selectableOwner = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(m_selectable));
    engine::Ref<SelectionButtonFeedbacks> self(this);
    m_subscription = m_selectable->OnSelect().Subscribe([self](ISelectable& s, bool selected) {
        if (SelectionButtonFeedbacks* feedbacks = self.Get()) feedbacks->SelectableIsSelected(s, selected);
    });
    DebugsController::Send("Found ISelectable component from game object " + name +
                           ". This script is good to go!");
}

void SelectionButtonFeedbacks::OnDestroy() {
    // The owner is checked before the pointer is used, since the selectable may have been
    // destroyed first.
    if (m_selectable && m_selectableOwner.Get()) m_selectable->OnSelect().Unsubscribe(m_subscription);
    m_selectable = nullptr;
}

void SelectionButtonFeedbacks::SelectableIsSelected(ISelectable&, bool isSelected) {
    const std::string& name = GetGameObject().Name();
    // Without an animator the selection is still logged, after a warning.
    if (engine::Animator* animator = anim.Get())
        animator->SetBool(selectedBoolString, isSelected);
    else
        DebugsController::Send("Animator from game object " + name + ". No animations will be played",
                               DebugType::Warning);
    DebugsController::Send("ISelectable component on game object named " + name +
                           " was called. Result: " + (isSelected ? "True" : "False"));
}

} // namespace Zanto
