/*
 * Turns an entry into a task that waits out the delay and then hands the values to
 * Animate::Transform.
 */
#include "game/framework/tween/TransformAnimation.h"

#include "game/framework/awaits/TimeManager.h"
#include "game/framework/tween/Animate.h"

namespace Zanto {
namespace {

SteppedRoutine DelayedPlay(TransformAnimation entry) {
    co_yield StepWait::For(TimeManager::Wait(entry.delay));
    Animate::Transform(entry.element, entry.animationType, entry.from, entry.to, entry.duration,
                       entry.easing);
}

} // namespace

std::shared_ptr<Task> TransformAnimation::Play() const {
    // The entry goes in by value, so the waiting routine reads its own copy even if the original
    // changes.
    return Task::Create(DelayedPlay(*this), true, 0.0f);
}

} // namespace Zanto
