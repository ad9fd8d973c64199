#pragma once
// One cell of the grid: a slot that holds at most one element, or a hole (ValidSlot false) that never does.
// Row 0 is the bottom row.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"

#include <glm/vec2.hpp>
#include <string>

namespace Zanto::Grid {

class GridElement;

class GridSlot : public engine::Behaviour {
public:
    // For the slot's look; the grid itself does not drive them.
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::MeshRenderer> meshRenderer;

    engine::Ref<GridElement> ElementInside;
    glm::ivec2 id{0};
    bool ValidSlot = true;
    int uniqueId = 0;
    engine::Tween tweener;

    // Hooks for slots with a behaviour of their own.
    virtual void Action() {}
    virtual void StartAnimation() {}
    virtual void CompleteAnimation() {}

    void SetId(glm::ivec2 coordinates);
    // x + y × the generator's Width: one number per cell whatever the grid's height.
    int GetUniqueId() const;

    // Whether an element sits here; one that is being destroyed no longer counts.
    bool HasElement() const;

    void AssignElement(GridElement& newElement);
    // Takes the element of `slotWithElement`, which is left empty.
    void AssignElementFromSlot(GridSlot& slotWithElement);

    void MoveToGridPosition();
    void OnRemove();

    // "(x, y)", as the grid's log lines write a cell.
    static std::string IdText(glm::ivec2 id);

private:
    void TakeElement(GridElement& element);
};

} // namespace Zanto::Grid
