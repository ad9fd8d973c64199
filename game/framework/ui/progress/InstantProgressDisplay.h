#pragma once
// A progress display that jumps to each new value.

#include "game/framework/ui/progress/ProgressDisplay.h"

namespace Zanto {

class InstantProgressDisplay : public ProgressDisplay {
public:
    // Already complete when it returns.
    engine::Task<> UpdateProgressTo(float normalizedProgress) override;
};

} // namespace Zanto
