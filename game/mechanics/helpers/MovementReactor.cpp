/*
 * Turns the distance moved since the last update into a speed, scales and limits it to a tilt, and
 * starts a tween towards that tilt. Tilting and levelling share one tween handle, and each kills
 * the running tween before starting its own, so the two never pull at the rotation together.
 */
#include "game/mechanics/helpers/MovementReactor.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

#include <algorithm>

void MovementReactor::SetIsEnabled(bool enabled) {
    isEnabled = enabled;
    if (!enabled) ResetRotation();
}

void MovementReactor::Update() {
    if (!isEnabled) return;
    // A paused frame has no speed to react to (and dividing by its zero time would tilt by NaN).
    if (engine::Time::DeltaTime() <= 0.0f) return;
    const glm::vec3 position = GetTransform().Position();
    AdjustRotationBasedOnVelocity(position - previousPosition);
    previousPosition = position;
}

void MovementReactor::AdjustRotationBasedOnVelocity(glm::vec3 deltaPos) {
    const float dt = engine::Time::DeltaTime();
    if (dt <= 0.0f) return;
    if (rotationTween.Valid()) rotationTween.Kill(false);
    // With a multiplier of 1 and a limit of 15, rising 0.1 in 0.02 s is a speed of 5 and tilts by
    // 5; rising 0.5 gives 25, cut to 15. The limits must not be negative, since std::clamp needs
    // its lower bound to be no higher than its upper one.
    const float xTilt = std::clamp(deltaPos.y / dt * xRotationSpeedMultiplier, -xMaxRotation, xMaxRotation);
    const float zTilt = std::clamp(deltaPos.x / dt * zRotationSpeedMultiplier, -zMaxRotation, zMaxRotation);
    rotationTween = engine::Tween::LocalRotate(GetTransform(), {xTilt, 0.0f, zTilt}, rotationDuration)
                        .SetEase(rotationEase);
}

void MovementReactor::ResetRotation() {
    if (rotationTween.Valid()) rotationTween.Kill(false);
    rotationTween =
        engine::Tween::LocalRotate(GetTransform(), glm::vec3(0.0f), rotationDuration).SetEase(rotationEase);
}
