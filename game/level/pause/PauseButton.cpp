/*
 * Forwards a click on the button of this component's own object to the scene's pause controller.
 * The listener looks the component up at each click, so a click after it is gone does nothing.
 */
#include "game/level/pause/PauseButton.h"

#include "engine/core/GameObject.h"
#include "game/level/pause/PauseController.h"

namespace Zanto::Vantor::Pause {

void PauseButton::Awake() {
    engine::Button* own = GetGameObject().GetComponent<engine::Button>();
    if (!own) return;
    button = engine::Ref<engine::Button>(own);
    own->OnClick().AddListener([self = engine::Ref<PauseButton>(this)] {
        if (PauseButton* b = self.Get()) b->PauseGame();
    });
}

void PauseButton::PauseGame() {
    if (PauseController* controller = PauseController::Instance.Get()) controller->ShowPauseScreen();
}

} // namespace Zanto::Vantor::Pause
