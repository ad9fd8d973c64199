#pragma once
// Timing of the grid's moves and clears.
//
//     { "type": "GridAnimationSettings", "gridElementMoveDuration": 0.4, "gridElementMoveEase": 2,
//       "gridElementClearDuration": 0.25 }
//
// The ease is an engine::Ease number (2 is out-quad). Durations are seconds, 0 or more.

#include "engine/storage/AssetReader.h"
#include "engine/tween/Easing.h"
#include "game/framework/settings/SettingsSO.h"

#include <memory>

namespace Zanto::Grid {

class GridAnimationSettings : public SettingsSO {
public:
    float gridElementMoveDuration = 0.4f;
    engine::Ease gridElementMoveEase = engine::Ease::QuadraticOut;
    // The pause after a pass of clears, before the grid falls.
    float gridElementClearDuration = 0.0f;

    static std::shared_ptr<GridAnimationSettings> Load(const engine::AssetReader& reader);
};

} // namespace Zanto::Grid
