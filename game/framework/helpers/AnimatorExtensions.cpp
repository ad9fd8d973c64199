/*
 * Works through the controller's parameter list by name; the reset has to run before the set, or
 * it would clear the new trigger too.
 */
#include "game/framework/helpers/AnimatorExtensions.h"

namespace Zanto {

void AnimatorExtensions::ResetTriggers(engine::Animator& anim) {
    for (const engine::AnimatorParameter& parameter : anim.Parameters())
        if (parameter.type == engine::AnimatorParameterType::Trigger) anim.ResetTrigger(parameter.name);
}

void AnimatorExtensions::ResetAndSetTrigger(engine::Animator& anim, std::string_view trigger) {
    ResetTriggers(anim);
    anim.SetTrigger(trigger);
}

} // namespace Zanto
