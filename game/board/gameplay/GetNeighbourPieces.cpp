/*
 * Answers which cells and tiles around a cell belong to a merge. MergeSearch works on a view of
 * the grid and returns coordinates, which are turned into cell references; the matching top tiles
 * are then collected from those cells for stacking.
 */
#include "game/board/gameplay/GetNeighbourPieces.h"

#include "game/board/gameplay/GridNode.h"
#include "game/board/gameplay/MergeSearch.h"
#include "game/board/gameplay/TileBase.h"

namespace Zanto::Vantor {

GetNeighbourPieces::GetNeighbourPieces(const GridNodeArray& gridNodes, int width, int height)
    : m_gridNodes(&gridNodes), m_width(width), m_height(height) {}

std::vector<engine::Ref<GridNode>>
GetNeighbourPieces::Cells(const std::vector<glm::ivec2>& coordinates) const {
    // Keeps the order and the number of the coordinates, so callers can compare the size with
    // their stack limit.
    std::vector<engine::Ref<GridNode>> cells;
    cells.reserve(coordinates.size());
    for (const glm::ivec2 c : coordinates)
        cells.push_back((*m_gridNodes)(c.x, c.y));
    return cells;
}

std::vector<engine::Ref<GridNode>> GetNeighbourPieces::FindMatchingNeighbors(const GridNode& gridNode) const {
    const glm::ivec3 c = gridNode.GridCoordinates();
    return Cells(
        MergeSearch::FindMatchingNeighbors(GridNodeView(*m_gridNodes), {c.x, c.z}, m_width, m_height));
}

std::vector<engine::Ref<GridNode>> GetNeighbourPieces::FindAllNeighbors(const GridNode& gridNode,
                                                                        bool isPowerUp) const {
    const glm::ivec3 c = gridNode.GridCoordinates();
    return Cells(
        MergeSearch::FindAllNeighbors(GridNodeView(*m_gridNodes), {c.x, c.z}, m_width, m_height, isPowerUp));
}

// Joins the top runs of the given type, cell by cell in list order. Null cells are skipped, and
// the result may be empty.
std::vector<engine::Ref<TileBase>>
GetNeighbourPieces::GetPiecesFromGridNodes(const std::vector<engine::Ref<GridNode>>& gridNodes,
                                           const TileTypeRef& tileType) const {
    std::vector<engine::Ref<TileBase>> tiles;
    for (const auto& ref : gridNodes) {
        GridNode* node = ref.Get();
        if (!node) continue;
        for (auto& tile : node->GetAllTopSimilarPieces(tileType))
            tiles.push_back(std::move(tile));
    }
    return tiles;
}

} // namespace Zanto::Vantor
