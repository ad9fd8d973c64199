#include "game/framework/ui/progress/PercentageProgressViewUpdater.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Zanto {

int PercentageProgressViewUpdater::Percentage(float normalizedViewValue) {
    const float percent = normalizedViewValue * 100.0f;
    if (!std::isfinite(percent)) return 0;
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(std::clamp(percent, -1.0e9f, 1.0e9f)));
}

void PercentageProgressViewUpdater::UpdateView(float normalizedViewValue) {
    engine::Label* label = textBox.Get();
    if (!label) return;
    const int percent = Percentage(normalizedViewValue);
    try {
        label->SetText(fmt::format(fmt::runtime(textWrapper), percent));
    } catch (const fmt::format_error& e) {
        // A designer's broken format shows the bare number rather than nothing.
        engine::Log::Error("Bad percentage format '" + textWrapper + "' on " + GetGameObject().Name() + ": " +
                           e.what());
        label->SetText(std::to_string(percent));
    }
}

} // namespace Zanto
