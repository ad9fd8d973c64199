#include "game/framework/appservices/GameSpeedController.h"

#include "engine/time/Time.h"
#include "game/framework/appservices/DeveloperKeys.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/helpers/StringFormatExtensions.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Zanto {

void GameSpeedController::Update() {
    // Each key on its own: all three can act in one frame.
    if (DeveloperKeys::GetKeyDown(DeveloperKey::UpArrow)) AdjustTimeScale(kStep);
    if (DeveloperKeys::GetKeyDown(DeveloperKey::DownArrow)) AdjustTimeScale(-kStep);
    if (DeveloperKeys::GetKeyDown(DeveloperKey::RightArrow)) SetBackToDefault();
}

void GameSpeedController::AdjustTimeScale(float amountAdjust) {
    if (!std::isfinite(amountAdjust)) return;
    // Summed in double and kept to millionths: steps of 0.1 land on the tenths asked for instead of a float
    // sum that drifts a little further at every press (0.6999999 after three steps down).
    const double sum = static_cast<double>(engine::Time::TimeScale()) + static_cast<double>(amountAdjust);
    const float scale = std::max(0.0f, static_cast<float>(std::round(sum * 1e6) / 1e6));
    engine::Time::SetTimeScale(scale);
    DebugsController::Send("Adjusted Time scale to " +
                           StringFormatExtensions::FloatToString(engine::Time::TimeScale()));
}

void GameSpeedController::SetBackToDefault() {
    engine::Time::SetTimeScale(1.0f);
    DebugsController::Send("Adjusted Time scale back to default.");
}

} // namespace Zanto
