#pragma once
// One tab of the cheat window: its button (active face when selected) and the content it shows.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/framework/events/Event.h"
#include "game/framework/ui/buttons/MultipleImageButton.h"

namespace Zanto::Cheats {

struct CheatsTab {
    engine::Ref<MultipleImageButton> button;
    engine::Ref<engine::GameObject> TargetParent;
    Event<CheatsTab&> OnButtonClicked;

    // Both faces raise OnButtonClicked with this tab.
    void AddListeners();
    void InvokeEvent();
    // The active face and the content exactly when `newState`.
    void UpdateState(bool newState);
};

} // namespace Zanto::Cheats
