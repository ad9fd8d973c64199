/*
 * Starts the entries of each enabled list in one pass; delays run inside the tasks, so no entry
 * holds up the next.
 */
#include "game/framework/tween/TweenAnimator.h"

#include "engine/input/Input.h"

namespace Zanto {

void TweenAnimator::Play() {
    if (hasTransformAnimations)
        for (const TransformAnimation& entry : transformAnims)
            entry.Play();
    if (hasSpriteAnimations)
        for (const SpriteAnimation& entry : spriteAnims)
            entry.Play();
}

void TweenAnimator::Update() {
    // An unset key is ruled out before the input is asked.
    if (debugKey != engine::KeyCode::None && engine::Input::GetKeyDown(debugKey)) Play();
}

} // namespace Zanto
