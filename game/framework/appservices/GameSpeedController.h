#pragma once
// A developer control of the game speed: up arrow +0.1, down arrow -0.1, right arrow back to 1. Every
// wait of the game is in scaled time, so this stretches or shortens them all. The scale never goes below
// 0 (a stopped game); how far up it goes is the developer's business.

#include "game/framework/singletons/SceneSingleton.h"

namespace Zanto {

class GameSpeedController : public SceneSingleton<GameSpeedController> {
public:
    static constexpr float kStep = 0.1f;

    void Update() override;

    // Time scale + amountAdjust, at least 0; logs "Adjusted Time scale to {0}".
    void AdjustTimeScale(float amountAdjust);
    void SetBackToDefault();
};

} // namespace Zanto
