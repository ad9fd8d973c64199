#pragma once
// A progress display that tweens to each new value in scaled game time. A new update kills the running one
// (without completing it) and starts from the value already reached; awaiting an update ends when its
// tween completes or is killed.

#include "engine/tween/Tween.h"
#include "game/framework/ui/progress/ProgressDisplay.h"

namespace Zanto {

class AnimatedProgressDisplay : public ProgressDisplay {
public:
    // Designer-set.
    float progressDuration = 0.3f;
    engine::Ease progressEase = engine::Ease::QuadraticOut;

    engine::Task<> UpdateProgressTo(float normalizedProgress) override;
    void OnDestroy() override;

private:
    engine::Tween m_tween;
};

} // namespace Zanto
