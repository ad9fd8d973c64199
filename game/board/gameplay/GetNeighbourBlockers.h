#pragma once
// Finds the blockers standing next to a cell: a merge damages them when its cell blasts.

#include "game/board/gameplay/GridNodeView.h"

#include <vector>

namespace Zanto::Vantor {

class Blocker;
class GridNode;

class GetNeighbourBlockers {
public:
    GetNeighbourBlockers(const GridNodeArray& gridNodes, int width, int height);

    // The top tile of each neighbour topped by a blocker kind (bombs excepted), in neighbour order.
    std::vector<engine::Ref<Blocker>> GetBlockers(const GridNode& gridNode) const;
    bool IsCoordinateInRange(int x, int z) const { return x >= 0 && x < m_width && z >= 0 && z < m_height; }

private:
    const GridNodeArray* m_gridNodes;
    int m_width;
    int m_height;
};

} // namespace Zanto::Vantor
