/*
 * Collects one diagonal as two opposite rays, with isLeft choosing the pair.
 */
#include "game/board/selectionpattern/DiagonalSelectionPattern.h"

#include "game/board/gameplay/GridNode.h"

namespace Zanto::Vantor {

BaseSelectionPattern::NodeList DiagonalSelectionPattern::GetAllNodes(const GridNode& gridNode,
                                                                     const GridNodeArray& gridNodes,
                                                                     glm::ivec2 gridSize) {
    // AppendRay only appends, so without this the cells of the previous call would stay in the
    // result.
    selectedNodes.clear();
    const glm::ivec2 from(gridNode.GridCoordinates().x, gridNode.GridCoordinates().z);
    AppendRay(from, isLeft ? kUpLeft : kUpRight, gridNodes, gridSize, selectedNodes);
    AppendRay(from, isLeft ? kDownRight : kDownLeft, gridNodes, gridSize, selectedNodes);
    // Returned as a copy, so the caller's list survives the next call.
    return selectedNodes;
}

} // namespace Zanto::Vantor
