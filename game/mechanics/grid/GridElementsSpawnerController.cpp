/*
 * Creates elements from the template and puts them into empty slots found by the grid generator.
 * SpawnRow and FillGrid differ only in which slots they ask for; both pass each slot to SpawnInto,
 * which does nothing more than assign and place the element. The falling move starts later, when
 * GoToSlot is called.
 */
#include "game/mechanics/grid/GridElementsSpawnerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/framework/debug/DebugsController.h"
#include "game/mechanics/grid/GridGenerator.h"
#include "game/mechanics/grid/GridSlot.h"

namespace Zanto::Grid {

namespace {
// Spawned elements start this far above their slot and fall in with their first move.
constexpr glm::vec3 kSpawnOffset{0.0f, 10.0f, 0.0f};
} // namespace

void GridElementsSpawnerController::SpawnRow() {
    GridGenerator* generator = GridGenerator::Instance.Get();
    if (!generator) return;
    for (GridSlot* slot : generator->GetHighestSlots())
        SpawnInto(*slot);
}

void GridElementsSpawnerController::FillGrid() {
    GridGenerator* generator = GridGenerator::Instance.Get();
    if (!generator) return;
    // The list is complete before the first spawn, so filling slots does not disturb the loop.
    for (GridSlot* slot : generator->GetListOfEmptySlots())
        SpawnInto(*slot);
}

void GridElementsSpawnerController::SpawnInto(GridSlot& slot) {
    if (!spawnerSettings) {
        DebugsController::MissingReference("spawnerSettings");
        return;
    }
    engine::GameObject* object = engine::Instantiate(spawnerSettings->gridElementTemplate, &GetTransform());
    GridElement* element = object ? object->GetComponent<GridElement>() : nullptr;
    if (!element) {
        DebugsController::Send("The grid element template " + spawnerSettings->gridElementTemplate +
                                   " has no GridElement.",
                               DebugType::Error);
        return;
    }
    // The kind is set before the slot receives the element, so the slot is never handed one
    // without its data.
    element->SetupWithData(spawnerSettings->GetRandomData());
    AllElementsSpawned.emplace_back(element);
    slot.AssignElement(*element);
    // Set after the assignment because the offset is meant relative to the slot, which is the
    // origin of the element's moves.
    element->GetTransform().SetLocalPosition(kSpawnOffset);
}

} // namespace Zanto::Grid
