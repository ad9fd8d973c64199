/*
 * Turns the primary pointer's button state and position into taps, holds, swipes, joystick
 * movement, a swerve value and object drags. The calls keep their progress in members between
 * frames: a press stores a start point, later calls measure from it, and the release ends the
 * gesture. Press and release are read for the current frame, so a gesture has to be polled every
 * frame or its start or end is missed. Joystick and swerve share the pressed flag, so whichever is
 * called first on a press claims it.
 */
#include "game/mechanics/input/InputController.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace Zanto::MultiInput {

namespace {

constexpr float kDragRayLength = 100.0f;

glm::vec3 Pointer() {
    const glm::vec2 p = engine::Input::MousePosition();
    return {p.x, p.y, 0.0f};
}

// Critically damped approach of `target`, keeping `velocity` between calls.
glm::vec2 SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the smoothing time is set to 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // The polynomial approximates e^x, so decay falls from 1 towards 0 as the step grows. With dt
    // at 0, decay is 1 and temp is 0, so the result is current and the velocity is kept.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const glm::vec2 change = current - target;
    const glm::vec2 temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    glm::vec2 output = target + (change + temp) * decay;
    // Never overshoot the target.
    if (glm::dot(target - current, output - target) > 0.0f) {
        output = target;
        // Since output now equals target, this sets the velocity to zero and the next call starts
        // from rest.
        velocity = dt > 0.0f ? (output - target) / dt : glm::vec2(0.0f);
    }
    return output;
}

// The rotation looking along `forward` with world up; a camera looking straight up or down keeps its own.
glm::quat LookRotation(const engine::Camera& camera) {
    const glm::vec3 forward = camera.GetTransform().Forward();
    if (glm::length(glm::cross(forward, glm::vec3(0, 1, 0))) < 1e-5f) return camera.GetTransform().Rotation();
    return glm::quatLookAtLH(glm::normalize(forward), glm::vec3(0, 1, 0));
}

} // namespace

bool InputController::TapInput() const {
    return engine::Input::GetMouseButtonDown(0);
}

bool InputController::HoldInput() const {
    return engine::Input::GetMouseButton(0);
}

SwipeDirection InputController::Answer(SwipeDirection direction) {
    onSwipe.Invoke(direction);
    return direction;
}

// Returns None until the frame of the release, when the whole travel from fp to lp is judged at
// once. Listeners of onSwipe hear real directions only, because None is returned without going
// through Answer.
SwipeDirection InputController::SwipeInput() {
    if (engine::Input::GetMouseButtonDown(0)) fp = Pointer();
    if (engine::Input::GetMouseButtonDown(0) || engine::Input::GetMouseButton(0)) {
        lp = Pointer();
        return SwipeDirection::None;
    }
    if (!engine::Input::GetMouseButtonUp(0)) return SwipeDirection::None;

    lp = Pointer();
    const float dx = std::abs(lp.x - fp.x);
    const float dy = std::abs(lp.y - fp.y);
    if (dx <= dragDistance && dy <= dragDistance) {
        // A plain line in every build: designers tune dragDistance by it.
        engine::Log::Info("Tap");
        return SwipeDirection::None;
    }
    const bool right = lp.x > fp.x;
    if (allowDiagonals) {
        // Absolute distances fold all four quadrants into 0 to 90 degrees, and the signs pick the
        // quadrant afterwards. With a margin of 10, a travel of 100 by 90 pixels gives about 42
        // degrees and is a diagonal, while 100 by 60 gives about 31 and falls through to the
        // straight directions.
        const float angle = glm::degrees(std::atan2(dy, dx));
        if (angle > 45.0f - diagonalMargin && angle < 45.0f + diagonalMargin) {
            if (right && lp.y > fp.y) return Answer(SwipeDirection::UpRight);
            if (right && lp.y < fp.y) return Answer(SwipeDirection::DownRight);
            if (!right && lp.y < fp.y) return Answer(SwipeDirection::DownLeft);
            if (!right && lp.y > fp.y) return Answer(SwipeDirection::UpLeft);
        }
    }
    // An exact tie between the axes counts as vertical.
    if (dx > dy) return Answer(right ? SwipeDirection::Right : SwipeDirection::Left);
    return Answer(lp.y > fp.y ? SwipeDirection::Up : SwipeDirection::Down);
}

// Needs calling after the release too: delta is then zero, and movement eases back to rest over
// the following calls.
glm::vec2 InputController::JoystickInput() {
    const glm::vec2 pointer = engine::Input::MousePosition();
    if (!pressed && engine::Input::GetMouseButtonDown(0)) {
        pressed = true;
        downPos = pointer;
        delta = glm::vec2(0.0f);
    } else if (pressed && engine::Input::GetMouseButtonUp(0)) {
        pressed = false;
        delta = glm::vec2(0.0f);
    } else if (pressed && engine::Input::GetMouseButton(0)) {
        const glm::vec2 d = pointer - downPos;
        // The stick is held to a circle, not a square: with a radius of 500, a pull of 1000 pixels
        // to the right gives (500, 0), which becomes a raw input of (1, 0).
        delta = glm::length(d) > radius ? glm::normalize(d) * radius : d;
    }

    rawInput = radius > 0.0f ? delta / radius : glm::vec2(0.0f);
    const float m = glm::length(rawInput);
    // An empty curve leaves the magnitude as it is.
    const float c = curve ? curve(m) : m;
    // The curve may only shorten the input.
    if (m * m > c * c) rawInput = glm::normalize(rawInput) * c;

    glm::vec3 turned(rawInput, 0.0f);
    // The input is turned by the camera's rotation, and only x and y of the result are kept.
    if (engine::Camera* camera = engine::Camera::Main()) turned = LookRotation(*camera) * turned;
    movement = SmoothDamp(movement, {turned.x, turned.y}, velocity, smoothing, engine::Time::DeltaTime());
    return movement;
}

float InputController::SwerveInput() {
    if (engine::Input::GetMouseButtonDown(0) && !pressed) {
        pressed = true;
        beginMouseInputPos = Pointer();
    } else if (engine::Input::GetMouseButton(0) && pressed) {
        // The value changes only while the button is held. The release leaves it where it was, so
        // the next press carries on from there.
        swerveValue = CalculateSwerveVariation();
    } else if (engine::Input::GetMouseButtonUp(0) && pressed) {
        pressed = false;
        beginMouseInputPos = glm::vec3(0.0f);
        onSwerveEnded.Invoke();
    }
    return swerveValue;
}

float InputController::CalculateSwerveVariation() {
    const glm::vec3 pointer = Pointer();
    // Both directions measure against the screen's width, so one drag length means the same either way.
    const float width = static_cast<float>(engine::Screen::Width());
    if (width > 0.0f) {
        if (swerveDirection == SwerveDirection::Horizontal)
            mousePositionDiff = (pointer.x - beginMouseInputPos.x) / width;
        else if (swerveDirection == SwerveDirection::Vertical)
            mousePositionDiff = (pointer.y - beginMouseInputPos.y) / width;
    }
    // Moving the start point up to the pointer makes each call add only the travel since the last
    // one. On a screen 1000 pixels wide, 200 pixels at sensitivity 1 add 0.2.
    beginMouseInputPos = pointer;
    // std::clamp requires swerveBounds.x to be no greater than swerveBounds.y.
    swerveValue = std::clamp(swerveValue + mousePositionDiff * sensitivity, swerveBounds.x, swerveBounds.y);
    return swerveValue;
}

bool InputController::DragInput() {
    engine::Camera* camera = engine::Camera::Main();
    const glm::vec2 pointer = engine::Input::MousePosition();
    if (engine::Input::GetMouseButtonDown(0) && !holdingSomething) {
        engine::RaycastHit hit;
        if (camera &&
            engine::Physics::Raycast(camera->ScreenPointToRay(pointer), hit, kDragRayLength, draggable)) {
            engine::GameObject* object = hit.GetGameObject();
            holdingSomething = true;
            movingObject = engine::Ref<engine::GameObject>(object);
            const glm::vec3 position = object->GetTransform().Position();
            // The z of the screen point is the object's depth at the grab. It is reused for the
            // whole drag, because a pointer position alone has no depth.
            screenPoint = camera->WorldToScreenPoint(position);
            // Keeps the gap between the object's position and the grabbed point, so the object
            // does not jump to the pointer; dragOffset is added on top.
            offset =
                dragOffset + (position - camera->ScreenToWorldPoint({pointer.x, pointer.y, screenPoint.z}));
            // Raised once per drag, at the grab, and not for each movement.
            onDrag.Invoke(*object);
        }
    } else if (engine::Input::GetMouseButton(0) && holdingSomething) {
        engine::GameObject* object = movingObject.Get();
        if (!object) {
            // The held object is gone: the drag is over.
            ReleaseDrag();
        } else if (camera) {
            object->GetTransform().SetPosition(
                camera->ScreenToWorldPoint({pointer.x, pointer.y, screenPoint.z}) + offset);
        }
    } else if (engine::Input::GetMouseButtonUp(0) && holdingSomething) {
        ReleaseDrag();
    }
    return holdingSomething;
}

void InputController::ReleaseDrag() {
    // The state is cleared before the event, so a listener that asks for the drag object gets null
    // and may see the drag as finished.
    movingObject = nullptr;
    holdingSomething = false;
    onDragEnded.Invoke();
}

} // namespace Zanto::MultiInput
