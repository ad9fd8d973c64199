#pragma once
// Opened by the board when a move ends without energy and goals are left: a revive for coins refills the
// energy and the level goes on; giving up fails the level.

#include "engine/core/Object.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/framework/ui/buttons/MultipleImageButton.h"
#include "game/framework/windows/Window.h"

#include <vector>

namespace Zanto::Vantor {

class VantorReviveScreenWindow : public Window {
public:
    // Set in the template.
    engine::Ref<engine::Button> closeButton;
    engine::Ref<MultipleImageButton> reviveButton;
    std::vector<engine::Ref<engine::Label>> reviveCostLabels;

    // Runs once per window (the window service shows it once), so each button is bound once.
    void Show() override;
    void Revive();
    void GiveUp();
};

} // namespace Zanto::Vantor
