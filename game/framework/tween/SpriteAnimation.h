#pragma once
// One designer-listed sprite colour animation of a TweenAnimator, with its own start delay.

#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/tween/Easing.h"
#include "game/framework/tween/Task.h"

#include <memory>

namespace Zanto {

struct SpriteAnimation {
    engine::Ref<engine::SpriteRenderer> element;
    float duration = 0.0f;
    engine::Color from = engine::Color::White();
    engine::Color to = engine::Color::White();
    Easing::Type easing = Easing::Type::Linear;
    float delay = 0.0f;

    // As TransformAnimation::Play, with a whole-colour sprite animation.
    std::shared_ptr<Task> Play() const;
};

} // namespace Zanto
