/*
 * Each tween step goes through SetCurrentProgressTo, which keeps CurrentProgress at the value on
 * screen.
 */
#include "game/framework/ui/progress/AnimatedProgressDisplay.h"

namespace Zanto {

engine::Task<> AnimatedProgressDisplay::UpdateProgressTo(float normalizedProgress) {
    // Two live tweens would both write the progress, so the old one stops first. Interrupted at
    // 0.4, an update to 0.2 runs from 0.4 down to 0.2.
    if (m_tween.Valid() && m_tween.IsActive()) m_tween.Kill(false);
    engine::Ref<AnimatedProgressDisplay> self(this);
    m_tween = engine::Tween::Float(CurrentProgress, normalizedProgress, progressDuration,
                                   [self](float value) {
                                       if (AnimatedProgressDisplay* display = self.Get())
                                           display->SetCurrentProgressTo(value);
                                   })
                  .SetEase(progressEase)
                  .SetTarget(*this);
    return m_tween.AwaitCompletion();
}

void AnimatedProgressDisplay::OnDestroy() {
    if (m_tween.Valid() && m_tween.IsActive()) m_tween.Kill(false);
}

} // namespace Zanto
