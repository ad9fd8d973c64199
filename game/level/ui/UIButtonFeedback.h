#pragma once
// Click feedback for a button: a soft haptic and the click sound, each switchable.

#include "game/level/ui/ActionButton.h"

namespace Zanto::Vantor {

class UIButtonFeedback : public ActionButton {
public:
    bool haptics = true;
    bool sfx = true;

    void Execute() override;
};

} // namespace Zanto::Vantor
