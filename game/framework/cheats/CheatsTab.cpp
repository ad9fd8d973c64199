/*
 * Ties a two-faced button to its tab, passing presses out as an event and taking the selected
 * state back in.
 */
#include "game/framework/cheats/CheatsTab.h"

#include "game/framework/debug/DebugsController.h"

namespace Zanto::Cheats {

void CheatsTab::AddListeners() {
    MultipleImageButton* drawn = button.Get();
    if (!drawn) {
        DebugsController::MissingReference("button");
        return;
    }
    // The handler keeps a bare pointer to this tab, so the tab must stay at its address for as
    // long as the button can call it.
    for (ButtonState face : {ButtonState::Active, ButtonState::Inactive})
        if (ImageButtonData* data = drawn->GetStateButton(face)) data->OnClick = [this] { InvokeEvent(); };
}

void CheatsTab::InvokeEvent() {
    if (OnButtonClicked.HasListeners()) OnButtonClicked.Invoke(*this);
}

void CheatsTab::UpdateState(bool newState) {
    if (MultipleImageButton* drawn = button.Get()) drawn->SetState(newState);
    if (engine::GameObject* content = TargetParent.Get()) content->SetActive(newState);
}

} // namespace Zanto::Cheats
