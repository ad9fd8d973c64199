#pragma once
// A model the player turns by dragging across it: a press on the model starts the turn, and the model
// then follows the swerve value of the scene's InputController, one swerve unit per degree about the
// chosen local axis. Left alone it can spin slowly about its local y axis.

#include "engine/core/Component.h"
#include "engine/physics/Physics.h"

#include <glm/glm.hpp>

class RotatingModel : public engine::Behaviour {
public:
    enum class RotationDirection { X = 0, Y = 1, Z = 2 };

    engine::LayerMask swerveLayer = engine::LayerMask::Everything();
    RotationDirection rotationDirection = RotationDirection::Y;
    bool rotateAlone = false;
    bool swerving = false;
    float startingRotation = 0.0f;
    float startingSwerve = 0.0f;

    void Update() override;

    void StartingValues();
    // The current local Euler angles with the turned axis replaced.
    glm::vec3 RotatingVector() const;

private:
    static float CurrentSwerve();
    int Axis() const { return static_cast<int>(rotationDirection); }
};
