#pragma once
// Plays a designer's list of transform and sprite animations all at once, from a scene binding or a
// developer key. Each entry keeps its own delay.

#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"
#include "game/framework/tween/SpriteAnimation.h"
#include "game/framework/tween/TransformAnimation.h"

#include <vector>

namespace Zanto {

class TweenAnimator : public engine::Behaviour {
public:
    bool hasTransformAnimations = false;
    std::vector<TransformAnimation> transformAnims;
    bool hasSpriteAnimations = false;
    std::vector<SpriteAnimation> spriteAnims;
    engine::KeyCode debugKey = engine::KeyCode::None;

    // Transform entries first, then sprite entries, each in list order. The tasks are not kept.
    void Play();

    void Update() override;
};

} // namespace Zanto
