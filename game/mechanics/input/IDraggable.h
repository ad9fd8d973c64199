#pragma once
// What DragInputController can drag: a component that follows the pointer while it is held.

#include <glm/vec3.hpp>

namespace Zanto::DragInput {

class IDraggable {
public:
    virtual ~IDraggable() = default;

    virtual void OnDragStart() = 0;
    virtual void OnDrag() = 0;
    virtual void OnDragEnded() = 0;
    virtual void UpdatePosition(glm::vec3 newPosition) = 0;
};

} // namespace Zanto::DragInput
