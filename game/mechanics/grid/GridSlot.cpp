/*
 * Keeps a cell's number, the element it holds and that element's own link back to the cell in
 * step. Both ways of assigning end in one helper that sets all the links together. Numbering and
 * target position come from the scene's generator.
 */
#include "game/mechanics/grid/GridSlot.h"

#include "engine/core/GameObject.h"
#include "game/framework/debug/DebugsController.h"
#include "game/mechanics/grid/GridElement.h"
#include "game/mechanics/grid/GridGenerator.h"

#include <fmt/format.h>

namespace Zanto::Grid {

namespace {

int GeneratorWidth() {
    GridGenerator* generator = GridGenerator::Instance.Get();
    return generator ? generator->Width : 0;
}

} // namespace

std::string GridSlot::IdText(glm::ivec2 id) {
    return fmt::format("({}, {})", id.x, id.y);
}

// Stores the number worked out from the generator's Width at this moment: with Width 6, cell (2,
// 3) gets 2 + 3 × 6 = 20. A later change of Width leaves the stored number as it is.
void GridSlot::SetId(glm::ivec2 coordinates) {
    id = coordinates;
    uniqueId = GetUniqueId();
}

int GridSlot::GetUniqueId() const {
    return id.x + id.y * GeneratorWidth();
}

// The component and its game object can each be on the way out on their own, so both are asked.
bool GridSlot::HasElement() const {
    GridElement* element = ElementInside.Get();
    return element && !element->IsDestroying() && !element->GetGameObject().IsDestroying();
}

void GridSlot::TakeElement(GridElement& element) {
    ElementInside = engine::Ref<GridElement>(element);
    element.GetTransform().SetParent(&GetTransform(), true);
    element.AssignSlot(*this);
}

void GridSlot::AssignElement(GridElement& newElement) {
    TakeElement(newElement);
    DebugsController::Send("Grid slot with id " + IdText(id) + " was assigned a new grid element.");
}

// The source is emptied before the element is taken, so two slots never refer to it at once. If
// the source held nothing, this slot keeps what it had.
void GridSlot::AssignElementFromSlot(GridSlot& slotWithElement) {
    GridElement* element = slotWithElement.ElementInside.Get();
    slotWithElement.ElementInside = nullptr;
    if (!element) return;
    TakeElement(*element);
    DebugsController::Send("Grid slot with id " + IdText(id) +
                           " was assigned a new grid element from grid slot with id " +
                           IdText(slotWithElement.id));
}

void GridSlot::MoveToGridPosition() {
    GridGenerator* generator = GridGenerator::Instance.Get();
    if (!generator) return;
    tweener = engine::Tween::LocalMove(GetTransform(), generator->PositionAtCoordinates(id.x, id.y, 0), 1.0f);
}

// Stops a move still under way, so the tween no longer drives the transform of a removed slot.
void GridSlot::OnRemove() {
    if (tweener.Valid()) tweener.Kill(false);
}

} // namespace Zanto::Grid
