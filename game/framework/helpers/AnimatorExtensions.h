#pragma once
// Trigger helpers for animators: a trigger left set from an earlier request would fire a stale transition
// the next time its state is reached, so looks clear every trigger before setting the one they want.

#include "engine/anim/Animator.h"

#include <string_view>

namespace Zanto {

class AnimatorExtensions {
public:
    AnimatorExtensions() = delete;

    // Resets every trigger parameter of the animator's controller, in declaration order; bools, integers
    // and floats are left alone. An animator without a controller has nothing to reset.
    static void ResetTriggers(engine::Animator& anim);
    // ResetTriggers, then sets `trigger`.
    static void ResetAndSetTrigger(engine::Animator& anim, std::string_view trigger);
};

} // namespace Zanto
