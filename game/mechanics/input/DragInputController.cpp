/*
 * Carries one object with the pointer, a step per frame. A press that hits a draggable stores it
 * with its depth and its distance from the pointer, holding moves it, and release tells it and
 * clears the state. The order of the checks matters: a lost object and a release are dealt with
 * before the game state is looked at.
 */
#include "game/mechanics/input/DragInputController.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/mechanics/input/GameStateFlags.h"

namespace Zanto::DragInput {

namespace {
constexpr float kDragRayLength = 100.0f;
} // namespace

void DragInputController::Update() {
    DragInput();
}

void DragInputController::DragInput() {
    if (holdingSomething && !draggableObject) {
        // Destroyed while held: nothing is left to tell.
        Forget();
        return;
    }
    // A release always ends the drag, so a state change mid-drag cannot leave an object stuck to the pointer.
    if (engine::Input::GetMouseButtonUp(0) && holdingSomething) {
        ReleaseDrag();
        return;
    }
    // While the state forbids dragging, a held object stays held but does not move; it follows
    // again if the state returns before the release.
    if (!IsStateAllowed(CurrentGameState(), statesWeCanDrag)) return;

    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const glm::vec2 pointer = engine::Input::MousePosition();
    if (engine::Input::GetMouseButtonDown(0) && !holdingSomething) {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(camera->ScreenPointToRay(pointer), hit, kDragRayLength, targetLayer))
            return;
        engine::GameObject* object = hit.GetGameObject();
        IDraggable* draggable = object ? object->GetComponent<IDraggable>() : nullptr;
        if (!draggable) return;
        draggableObject = engine::Ref<IDraggable>(draggable);
        holdingSomething = true;
        const glm::vec3 position = object->GetTransform().Position();
        // Its z is the object's depth from the camera. Every later frame reuses it, so the object
        // is moved at the depth where it was picked up.
        screenPoint = camera->WorldToScreenPoint(position);
        // Keeps the grabbed spot under the pointer: with no dragOffset, an object at x 5 grabbed
        // at x 4.5 gets an offset of 0.5, and a pointer at x 7 then puts it at 7.5. Without this
        // its origin would jump to the pointer.
        offset = dragOffset + (position - camera->ScreenToWorldPoint({pointer.x, pointer.y, screenPoint.z}));
        draggable->OnDragStart();
    } else if (engine::Input::GetMouseButton(0) && holdingSomething) {
        // Not empty here, since a held object that has been destroyed already ended this call at
        // the top.
        IDraggable& draggable = *draggableObject;
        draggable.UpdatePosition(camera->ScreenToWorldPoint({pointer.x, pointer.y, screenPoint.z}) + offset);
        draggable.OnDrag();
    }
}

void DragInputController::ReleaseDrag() {
    IDraggable* draggable = draggableObject.Get();
    // Cleared before the callback, so code run from OnDragEnded already finds nothing held.
    holdingSomething = false;
    if (draggable) draggable->OnDragEnded();
    Forget();
}

// Resets the drag without calling the object, so it also serves when the object no longer exists.
void DragInputController::Forget() {
    holdingSomething = false;
    draggableObject = nullptr;
    screenPoint = glm::vec3(0.0f);
    offset = glm::vec3(0.0f);
}

} // namespace Zanto::DragInput
