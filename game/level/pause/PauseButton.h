#pragma once
// The in-level pause button: a click pauses the level and opens the pause window.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace Zanto::Vantor::Pause {

class PauseButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;

    void Awake() override;
    void PauseGame();
};

} // namespace Zanto::Vantor::Pause
