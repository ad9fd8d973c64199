#pragma once
// Opens a new settings window on each click; inside a level (`inGame`) it shows the in-game panel.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace Zanto::Vantor {

class SettingsButton : public engine::Behaviour {
public:
    bool inGame = false;
    engine::Ref<engine::Button> button;

    void Awake() override;
    void Execute();
};

} // namespace Zanto::Vantor
