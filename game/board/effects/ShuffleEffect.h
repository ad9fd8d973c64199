#pragma once
// A board-wide shuffle: every coloured stack is cleared, top row first, and the board is refilled through
// the spawner row. Blocked cells keep their blockers; they are switched to holes while the refill runs so
// nothing spawns into them and falling stacks pass them, then switched back. Nothing in the game creates
// one yet: it is kept ready for a power-up.

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "game/board/gameplay/GridNodeView.h"

#include <vector>

namespace Zanto::Vantor {

class Gameboard;
class GridNode;

class ShuffleEffect {
public:
    ShuffleEffect(const GridNodeArray& gridNodes, Gameboard& gameboard);

    engine::Task<> PerformAction();
    // Empties the board cell by cell, from the spawner row down to row 0.
    engine::Task<> DestroyGrid();

private:
    const GridNodeArray* m_gridNodes;
    engine::Ref<Gameboard> m_gameboard;
    std::vector<engine::Ref<GridNode>> m_blockers;
};

} // namespace Zanto::Vantor
