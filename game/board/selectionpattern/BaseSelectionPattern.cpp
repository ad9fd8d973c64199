/*
 * Holds the cell filter and the walk that the patterns share; AppendRay puts each cell it reaches
 * within the rows through Targetable.
 */
#include "game/board/selectionpattern/BaseSelectionPattern.h"

#include "game/board/gameplay/GridNode.h"
#include "game/board/utils/GridUtils.h"

namespace Zanto::Vantor {

bool BaseSelectionPattern::IsCoordinateInRange(int x, int z, glm::ivec2 gridSize) const {
    return GridUtils::IsCoordinateInRange(x, z, gridSize);
}

GridNode* BaseSelectionPattern::Targetable(int x, int z, const GridNodeArray& gridNodes,
                                           glm::ivec2 gridSize) {
    // gridSize leaves out the spawner row, while InBounds guards the array access itself.
    if (!GridUtils::IsCoordinateInRange(x, z, gridSize) || !gridNodes.InBounds(x, z)) return nullptr;
    GridNode* node = gridNodes(x, z).Get();
    if (!node) return nullptr;
    const NodeState state = node->NodeState();
    return state == NodeState::FILLED || state == NodeState::BLOCKED ? node : nullptr;
}

void BaseSelectionPattern::AppendRay(glm::ivec2 from, int direction, const GridNodeArray& gridNodes,
                                     glm::ivec2 gridSize, NodeList& out) {
    glm::ivec2 cell = from;
    // Only leaving the rows ends the walk, so direction must change the row; 0 and 3 (left and
    // right) would loop forever.
    while (true) {
        // Looked up again for each row, since odd and even rows step differently: up-left from (2,
        // 0) visits (1, 1), (1, 2), (0, 3).
        const glm::ivec3 step = GridUtils::GetNeighbours(cell.y)[static_cast<std::size_t>(direction)];
        cell += glm::ivec2(step.x, step.z);
        if (cell.y < 0 || cell.y >= gridSize.y) return;
        if (GridNode* node = Targetable(cell.x, cell.y, gridNodes, gridSize)) out.emplace_back(node);
    }
}

} // namespace Zanto::Vantor
