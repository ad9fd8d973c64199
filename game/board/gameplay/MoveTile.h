#pragma once
// The tween moves the stack animations use. Each starts a tween that runs on its own; tweens on one target
// run side by side, so a caller that must stop an older move kills it first.

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <glm/glm.hpp>

namespace Zanto::Vantor {

class MoveTile {
public:
    MoveTile() = delete;

    static constexpr float kJumpPower = 1.5f;

    static engine::Tween PerformJump(engine::Transform& targetObject, glm::vec3 targetPosition,
                                     float jumpDuration, std::function<void()> onCompleteCallback);
    static engine::Tween PerformLocalJump(engine::Transform& targetObject, glm::vec3 targetPosition,
                                          float jumpDuration, std::function<void()> onStartCallback,
                                          std::function<void()> onCompleteCallback);
    static engine::Tween PerformScale(engine::Transform& targetObject, glm::vec3 scale, float scaleDuration,
                                      std::function<void()> onCompleteCallback);
    static engine::Tween PerformMove(engine::Transform& targetObject, glm::vec3 position, float moveDuration,
                                     std::function<void()> onCompleteCallback);
    static engine::Tween PerformLocalMove(engine::Transform& targetObject, glm::vec3 position,
                                          float moveDuration, std::function<void()> onCompleteCallback,
                                          bool secondPiece);
};

} // namespace Zanto::Vantor
