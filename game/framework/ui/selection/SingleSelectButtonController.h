#pragma once
// A radio group: the selectables on this object and under it (inactive ones too), collected when it wakes.
// Selecting one deselects all the others.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/framework/ui/selection/ISelectable.h"

#include <vector>

namespace Zanto {

class SingleSelectButtonController : public engine::Behaviour {
public:
    std::vector<ISelectable*> Selectables;

    void Awake() override;
    void OnDestroy() override;

    void SelectButton(ISelectable& wasSelected, bool state);

private:
    struct Subscription {
        engine::Ref<engine::Component> owner; // the selectable's component, to know it still lives
        ISelectable* selectable;
        int id;
    };
    std::vector<Subscription> m_subscriptions;
    bool Alive(const ISelectable* selectable) const;
};

} // namespace Zanto
