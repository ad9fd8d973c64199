#pragma once
// One designer-listed transform animation of a TweenAnimator, with its own start delay.

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/framework/tween/AnimationTypes.h"
#include "game/framework/tween/Easing.h"
#include "game/framework/tween/Task.h"

#include <glm/vec3.hpp>
#include <memory>

namespace Zanto {

struct TransformAnimation {
    engine::Ref<engine::Transform> element;
    float duration = 0.0f;
    AnimationType::Transform animationType = AnimationType::Transform::Move;
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    Easing::Type easing = Easing::Type::Linear;
    float delay = 0.0f;

    // A task that waits `delay` seconds and then starts the animation as a task of its own; it ends as
    // soon as the animation has started.
    std::shared_ptr<Task> Play() const;
};

} // namespace Zanto
