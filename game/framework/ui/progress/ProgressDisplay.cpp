/*
 * Stores the value before passing it on unclamped, so an updater that reads CurrentProgress sees
 * the new one.
 */
#include "game/framework/ui/progress/ProgressDisplay.h"

#include "engine/core/GameObject.h"

namespace Zanto {

void ProgressDisplay::SetCurrentProgressTo(float normalizedProgress) {
    CurrentProgress = normalizedProgress;
    for (const auto& updater : progressBarViewUpdaters)
        if (ProgressBarViewUpdater* u = updater.Get()) u->UpdateView(normalizedProgress);
}

void ProgressDisplay::OnValidate() {
    // The list is rebuilt from empty, so repeated validation adds no duplicates.
    progressBarViewUpdaters.clear();
    for (ProgressBarViewUpdater* updater : GetGameObject().GetComponents<ProgressBarViewUpdater>())
        progressBarViewUpdaters.emplace_back(updater);
}

} // namespace Zanto
