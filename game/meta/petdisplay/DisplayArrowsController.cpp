/*
 * Connects the two arrow buttons to PelkosDisplayController and keeps their visibility in step
 * with the pet on show. A click asks the display to move by +1 or -1, and both the click and
 * OnDogDisplayUpdate end in the same refresh, which reads the display's state afresh. The
 * subscription lasts from Start to OnDestroy.
 */
#include "game/meta/petdisplay/DisplayArrowsController.h"

#include "engine/core/GameObject.h"
#include "game/meta/petdisplay/PelkosDisplayController.h"
#include "game/meta/pets/PelkoEvents.h"

namespace Zanto::Pelko {

void DisplayArrowsController::Start() {
    // The button listeners are not removed in OnDestroy, so each lambda holds a Ref and checks it
    // instead of capturing a bare this.
    engine::Ref<DisplayArrowsController> self(this);
    if (engine::Button* right = rightArrow.Get())
        right->OnClick().AddListener([self] {
            if (auto* arrows = self.Get()) arrows->TryChangeDisplay(+1);
        });
    if (engine::Button* left = leftArrow.Get())
        left->OnClick().AddListener([self] {
            if (auto* arrows = self.Get()) arrows->TryChangeDisplay(-1);
        });
    // Whatever changes the pet on show (an arrow, the way back to the home view) changes the arrows too.
    m_displayListener = PelkoEvents::OnDogDisplayUpdate.Subscribe([self](DogType) {
        if (auto* arrows = self.Get()) arrows->UpdateArrowsState();
    });
    UpdateArrowsState();
}

void DisplayArrowsController::OnDestroy() {
    if (m_displayListener != 0) PelkoEvents::OnDogDisplayUpdate.Unsubscribe(m_displayListener);
    m_displayListener = 0;
}

void DisplayArrowsController::TryChangeDisplay(int indexDifference) {
    if (PelkosDisplayController* display = PelkosDisplayController::Instance.Get())
        display->ChangeDogDisplay(indexDifference);
    UpdateArrowsState();
}

void DisplayArrowsController::UpdateArrowsState() {
    PelkosDisplayController* display = PelkosDisplayController::Instance.Get();
    if (!display) return;
    // The two tests are independent: at index 0 with IsLastPet() true, both arrows hide.
    if (engine::Button* right = rightArrow.Get()) right->GetGameObject().SetActive(!display->IsLastPet());
    if (engine::Button* left = leftArrow.Get())
        left->GetGameObject().SetActive(display->CurrentDogIndex != 0);
}

} // namespace Zanto::Pelko
