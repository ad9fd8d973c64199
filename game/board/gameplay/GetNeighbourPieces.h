#pragma once
// The board's cell searches over its scene cells: merge groups, the ring around a power-up's target, and
// taking a merge group's top runs. The rules themselves are MergeSearch's.

#include "game/board/gameplay/GridNodeView.h"
#include "game/board/leveldata/TileTypeSO.h"

#include <glm/glm.hpp>
#include <vector>

namespace Zanto::Vantor {

class GridNode;
class TileBase;

class GetNeighbourPieces {
public:
    // The board's cell array (shared, not owned) and the playable size.
    GetNeighbourPieces(const GridNodeArray& gridNodes, int width, int height);

    std::vector<engine::Ref<GridNode>> FindMatchingNeighbors(const GridNode& gridNode) const;
    std::vector<engine::Ref<GridNode>> FindAllNeighbors(const GridNode& gridNode, bool isPowerUp) const;
    // Takes each cell's top run of `tileType` out of it, in list order.
    std::vector<engine::Ref<TileBase>>
    GetPiecesFromGridNodes(const std::vector<engine::Ref<GridNode>>& gridNodes,
                           const TileTypeRef& tileType) const;
    bool IsCoordinateInRange(int x, int z) const { return x >= 0 && x < m_width && z >= 0 && z < m_height; }

private:
    std::vector<engine::Ref<GridNode>> Cells(const std::vector<glm::ivec2>& coordinates) const;

    const GridNodeArray* m_gridNodes;
    int m_width;
    int m_height;
};

} // namespace Zanto::Vantor
