/*
 * Collects the aimed column, then every zChange-th cell of one column beside it, first downward
 * and then upward from the aimed row.
 */
#include "game/board/selectionpattern/VerticalSelectionPattern.h"

#include "game/board/gameplay/GridNode.h"

namespace Zanto::Vantor {

BaseSelectionPattern::NodeList VerticalSelectionPattern::GetAllNodes(const GridNode& gridNode,
                                                                     const GridNodeArray& gridNodes,
                                                                     glm::ivec2 gridSize) {
    NodeList nodes;
    const glm::ivec3 c = gridNode.GridCoordinates();
    for (int z = 0; z < gridSize.y; ++z)
        if (GridNode* node = Targetable(c.x, z, gridNodes, gridSize)) nodes.emplace_back(node);
    const int n = c.z % 2 != 0 ? c.x + 1 : c.x - 1;
    // A step of zero or less would keep the loops below from ending, so it falls back to 2.
    const int step = zChange > 0 ? zChange : 2;
    // Starting one row off and stepping by 2 keeps to the other parity: aimed at (3, 4), n is 2
    // and the rows are 3, 1, then 5, 7 and so on.
    for (int z = c.z - 1; z >= 0; z -= step)
        if (GridNode* node = Targetable(n, z, gridNodes, gridSize)) nodes.emplace_back(node);
    for (int z = c.z + 1; z < gridSize.y; z += step)
        if (GridNode* node = Targetable(n, z, gridNodes, gridSize)) nodes.emplace_back(node);
    return nodes;
}

} // namespace Zanto::Vantor
