#include "game/framework/gamestate/AnimatedObject.h"

#include "engine/core/GameObject.h"
#include "game/framework/awaits/AwaitExtensions.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/helpers/AnimatorExtensions.h"

namespace Zanto {

void AnimatedObject::ResetAndSetTrigger(std::string_view trigger) {
    engine::Animator* animator = anim.Get();
    if (!animator) {
        DebugsController::MissingReference("AnimatedObject.anim");
        return;
    }
    AnimatorExtensions::ResetAndSetTrigger(*animator, trigger);
}

void AnimatedObject::Open() {
    // A Close still waiting to deactivate would hide the object right after it was shown again.
    ++m_generation;
    m_closing = false;
    ResetAndSetTrigger(openStringTrigger);
}

void AnimatedObject::Close() {
    ResetAndSetTrigger(closeStringTrigger);
    m_closing = true;
    CloseAfterDelay(++m_generation).Forget();
}

// Bound to this component: if it is destroyed while waiting, the task ends without resuming.
engine::Task<> AnimatedObject::CloseAfterDelay(unsigned generation) {
    co_await AwaitExtensions::Seconds(delayBeforeDisable);
    if (generation != m_generation || !IsAlive() || IsDestroying()) co_return;
    m_closing = false;
    engine::GameObject& object = GetGameObject();
    if (object.IsAlive() && !object.IsDestroying()) object.SetActive(false);
}

} // namespace Zanto
