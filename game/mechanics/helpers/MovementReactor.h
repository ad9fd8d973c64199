#pragma once
// Tilts an object by how fast it moves: vertical motion pitches it (x), horizontal motion rolls it (z),
// each up to its limit, eased by a tween restarted every frame.

#include "engine/core/Component.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

class MovementReactor : public engine::Behaviour {
public:
    float zRotationSpeedMultiplier = 1.0f;
    float xRotationSpeedMultiplier = 1.0f;
    float zMaxRotation = 15.0f;
    float xMaxRotation = 15.0f;
    float rotationDuration = 0.2f;
    engine::Ease rotationEase = engine::Ease::QuadraticOut;

    bool IsEnabled() const { return isEnabled; }
    // Switching it off also eases the tilt back to level.
    void SetIsEnabled(bool enabled);

    engine::Tween rotationTween;
    glm::vec3 previousPosition{0.0f};

    void Update() override;

    void AdjustRotationBasedOnVelocity(glm::vec3 deltaPos);
    void ResetRotation();

private:
    bool isEnabled = true;
};
