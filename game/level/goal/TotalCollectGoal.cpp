/*
 * Counts removed tiles up to maxAmount, then stands still.
 */
#include "game/level/goal/TotalCollectGoal.h"

#include <fmt/format.h>

namespace Zanto::Vantor {

void TotalCollectGoal::UpdateProgress(const TileTypeRef& tileType) {
    // A set kind is skipped here. With maxAmount 10, the eleventh call without a kind changes
    // nothing and raises no event.
    if (tileType || IsCompleted()) return;
    ++m_collectedAmount;
    if (OnUpdateProgressEvent) OnUpdateProgressEvent(m_collectedAmount);
}

std::string TotalCollectGoal::Description() const {
    return fmt::format("<color=yellow>Collect Total {0} and collected {1}</color>", maxAmount,
                       m_collectedAmount);
}

std::string TotalCollectGoal::GUIDescription() const {
    return fmt::format("<color=yellow>Collected Total: {0}</color>", m_collectedAmount);
}

} // namespace Zanto::Vantor
