#pragma once
// Creates the grid's elements: one row at a time into the highest row with room (the cycle's refill), or
// every empty slot at once.

#include "engine/core/Object.h"
#include "game/framework/singletons/SceneSingleton.h"
#include "game/mechanics/grid/GridElement.h"
#include "game/mechanics/grid/GridElementsSpawnerSettings.h"

#include <memory>
#include <vector>

namespace Zanto::Grid {

class GridSlot;

class GridElementsSpawnerController : public SceneSingleton<GridElementsSpawnerController> {
public:
    static constexpr int ExecutionOrder = -100;

    std::shared_ptr<const GridElementsSpawnerSettings> spawnerSettings;
    // Every element it ever created, in creation order (cleared ones read as none).
    std::vector<engine::Ref<GridElement>> AllElementsSpawned;

    void SpawnRow();
    void FillGrid();

private:
    void SpawnInto(GridSlot& slot);
};

} // namespace Zanto::Grid
