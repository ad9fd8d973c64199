#pragma once
// A progress value from 0 to 1 shown by the view updaters on the same object. UpdateProgressTo moves to a
// new value, at once or animated, and can be awaited.

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/framework/ui/progress/ProgressBarViewUpdater.h"

#include <vector>

namespace Zanto {

class ProgressDisplay : public engine::Behaviour {
public:
    std::vector<engine::Ref<ProgressBarViewUpdater>> progressBarViewUpdaters;
    // The value last shown.
    float CurrentProgress = 0.0f;

    void Init(float initialNormalizedProgress) { SetCurrentProgressTo(initialNormalizedProgress); }
    // Shows the value on every view updater, in list order.
    void SetCurrentProgressTo(float normalizedProgress);
    virtual engine::Task<> UpdateProgressTo(float normalizedProgress) = 0;

    // Collects the view updaters on this object.
    void OnValidate() override;
};

} // namespace Zanto
