#pragma once
// Plays a selectable's selected look on an animator: the bool parameter named by selectedBoolString
// follows the selection.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/framework/ui/selection/ISelectable.h"

#include <string>

namespace Zanto {

class SelectionButtonFeedbacks : public engine::Behaviour {
public:
    // Designer-set.
    engine::Ref<engine::Animator> anim;
    std::string selectedBoolString;

    void Awake() override;
    void OnDestroy() override;

    void SelectableIsSelected(ISelectable& selectable, bool isSelected);

private:
    engine::Ref<engine::Component> m_selectableOwner;
    ISelectable* m_selectable = nullptr;
    int m_subscription = 0;
};

} // namespace Zanto
