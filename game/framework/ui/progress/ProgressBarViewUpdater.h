#pragma once
// One view of a progress value (a fill, a percentage text), driven by a ProgressDisplay on the same object.

#include "engine/core/Component.h"

namespace Zanto {

class ProgressBarViewUpdater : public engine::Behaviour {
public:
    // `normalizedViewValue` runs from 0 to 1.
    virtual void UpdateView(float normalizedViewValue) = 0;
};

} // namespace Zanto
