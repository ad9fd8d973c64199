#pragma once
// A demo button's target: moves a progress display to a set value, to try its animation by hand.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/framework/ui/progress/ProgressDisplay.h"

namespace Zanto {

class ProgressAdjusterTest : public engine::Behaviour {
public:
    engine::Ref<ProgressDisplay> progressDisplay;
    float targetProgress = 0.0f;

    void SetProgress();
};

} // namespace Zanto
