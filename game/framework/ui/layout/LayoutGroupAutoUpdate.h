#pragma once
// Re-lays out its own rectangle at the end of the first frame, once the children built with it have their
// sizes.

#include "engine/async/Routine.h"
#include "engine/core/Component.h"

namespace Zanto {

class LayoutGroupAutoUpdate : public engine::Behaviour {
public:
    void Start() override;
    // Forces an immediate layout rebuild of this object's rectangle; also for scene bindings.
    void UpdateLayout();

private:
    engine::Routine UpdateAtEndOfFrame();
};

} // namespace Zanto
