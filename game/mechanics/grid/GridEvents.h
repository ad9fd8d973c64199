#pragma once
// The grid's event hub. OnGridElementPlaced is the one way in: a game mode raises it after the player has
// placed or swapped elements, and the generator resolves the grid. The others report the cycle's phases.

#include "engine/core/Object.h"
#include "game/framework/events/Event.h"

#include <vector>

namespace Zanto::Grid {

class GridElement;

class GridEvents {
public:
    GridEvents() = delete;

    static inline Event<> OnGridElementPlaced;
    // The elements of one group, in group order, just before they are cleared.
    static inline Event<const std::vector<engine::Ref<GridElement>>&> OnGridElementsCleared;
    static inline Event<> OnFinishClearingGrids;
    static inline Event<> OnGridElementsFinishMoving;
    static inline Event<> OnGridsSwappingPositons;
};

} // namespace Zanto::Grid
