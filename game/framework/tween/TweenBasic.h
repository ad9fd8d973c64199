#pragma once
// A sample of the typed animations on a developer key, logging the end callback and the completion event.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "game/framework/tween/AnimationTypes.h"
#include "game/framework/tween/Easing.h"

#include <glm/vec3.hpp>

namespace Zanto {

class TweenBasic : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> objectToAnimate;
    AnimationType::Transform animationType = AnimationType::Transform::Move;
    Easing::Type easing = Easing::Type::Linear;
    bool fromCurrentTransform = false;
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    // A speed when starting from the current transform.
    float duration = 0.0f;
    engine::KeyCode keyCode = engine::KeyCode::None;

    void Update() override;
};

} // namespace Zanto
