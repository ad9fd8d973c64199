/*
 * Waits out the entry's delay in one task, then starts the colour tween through Animate, so the
 * task Play returns ends when the tween begins, not when it finishes.
 */
#include "game/framework/tween/SpriteAnimation.h"

#include "game/framework/awaits/TimeManager.h"
#include "game/framework/tween/Animate.h"

namespace Zanto {
namespace {

// Taken by value because the coroutine outlives the Play call.
SteppedRoutine DelayedPlay(SpriteAnimation entry) {
    co_yield StepWait::For(TimeManager::Wait(entry.delay));
    Animate::Sprite<engine::Color>(entry.element, AnimationType::Sprite::Color, entry.from, entry.to,
                                   entry.duration, entry.easing);
}

} // namespace

std::shared_ptr<Task> SpriteAnimation::Play() const {
    return Task::Create(DelayedPlay(*this), true, 0.0f);
}

} // namespace Zanto
