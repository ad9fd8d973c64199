/*
 * Counts tiles of one kind towards maxAmount and words the progress for the log and the screen.
 */
#include "game/level/goal/CollectGoal.h"

#include <fmt/format.h>

namespace Zanto::Vantor {

void CollectGoal::UpdateProgress(const TileTypeRef& tileType) {
    // Counting stops at the target: with maxAmount 3, matching tiles report 1, 2 and 3, and a
    // fourth changes nothing.
    if (IsCompleted() || tileType != m_tileType) return;
    ++m_collectedAmount;
    // The callback is empty when no listener was attached.
    if (OnUpdateProgressEvent) OnUpdateProgressEvent(m_collectedAmount);
}

std::string CollectGoal::Description() const {
    if (m_tileType)
        return fmt::format("<color=yellow>Collect {0} of {1} and collected {2}</color>", maxAmount,
                           m_tileType->typeName, m_collectedAmount);
    return fmt::format("<color=yellow>Collect {0} and collected {1}</color>", maxAmount, m_collectedAmount);
}

std::string CollectGoal::GUIDescription() const {
    if (m_tileType)
        return fmt::format("<color=yellow>Collect {0}: {1}</color>", m_tileType->typeName, m_collectedAmount);
    return fmt::format("<color=yellow>Collect Pieces {0}</color>", m_collectedAmount);
}

} // namespace Zanto::Vantor
