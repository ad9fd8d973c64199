/*
 * Turns a model from a press that hits the swerve layer until the button is released. The press
 * records the model's angle and the swerve value, and each later frame sets the angle from the
 * change in swerve since then. While no turn is going on, an optional idle spin takes over.
 */
#include "game/mechanics/helpers/RotatingModel.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/mechanics/input/InputController.h"

#include <glm/gtc/quaternion.hpp>

namespace {
constexpr float kPressRayLength = 100.0f;
constexpr float kIdleDegreesPerSecond = 20.0f;
} // namespace

float RotatingModel::CurrentSwerve() {
    Zanto::MultiInput::InputController* input = Zanto::MultiInput::InputController::Instance.Get();
    return input ? input->SwerveInput() : 0.0f;
}

// Must run before the first turned frame: both values are the zero point of the drag, and without
// them the model would jump.
void RotatingModel::StartingValues() {
    startingRotation = GetTransform().LocalEulerAngles()[Axis()];
    startingSwerve = CurrentSwerve();
}

glm::vec3 RotatingModel::RotatingVector() const {
    glm::vec3 angles = GetTransform().LocalEulerAngles();
    // Worked from the start, not added up per frame, so no error builds up: a start angle of 30
    // with the swerve going from 5 to 12 gives 37.
    angles[Axis()] = startingRotation + (CurrentSwerve() - startingSwerve);
    return angles;
}

void RotatingModel::Update() {
    if (engine::Input::GetMouseButtonDown(0) && !swerving) {
        engine::Camera* camera = engine::Camera::Main();
        engine::RaycastHit hit;
        if (camera && engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::MousePosition()), hit,
                                               kPressRayLength, swerveLayer)) {
            StartingValues();
            swerving = true;
        }
    }
    // Tested after the press, so a press and release within one frame leave no turn running. The
    // release frame goes on to the idle spin.
    if (engine::Input::GetMouseButtonUp(0)) {
        swerving = false;
    } else if (swerving) {
        GetTransform().SetLocalEulerAngles(RotatingVector());
        return;
    }
    if (rotateAlone) {
        // Scaled by frame time to keep the pace independent of frame rate: a 0.02 s frame turns
        // 0.4 degrees. Multiplying on the right makes it a turn about the local axis.
        const float degrees = kIdleDegreesPerSecond * engine::Time::DeltaTime();
        GetTransform().SetLocalRotation(GetTransform().LocalRotation() *
                                        glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)));
    }
}
