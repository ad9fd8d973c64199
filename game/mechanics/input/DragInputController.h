#pragma once
// Drags objects that implement IDraggable with the primary pointer, while the game state allows it. A
// release ends the drag in any state, and a held object that is destroyed ends it quietly.

#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "game/framework/gamestate/GameState.h"
#include "game/framework/singletons/SceneSingleton.h"
#include "game/mechanics/input/IDraggable.h"

#include <glm/glm.hpp>

namespace Zanto::DragInput {

class DragInputController : public SceneSingleton<DragInputController> {
public:
    glm::vec3 dragOffset{0.0f};
    GameState statesWeCanDrag = GameState::Play;
    engine::Ref<IDraggable> draggableObject;
    bool holdingSomething = false;
    glm::vec3 offset{0.0f};
    glm::vec3 screenPoint{0.0f};
    engine::LayerMask targetLayer = engine::LayerMask::Everything();

    void Update() override;

    IDraggable* GetDragObject() const { return draggableObject.Get(); }
    void ReleaseDrag();
    void DragInput();

private:
    void Forget();
};

} // namespace Zanto::DragInput
