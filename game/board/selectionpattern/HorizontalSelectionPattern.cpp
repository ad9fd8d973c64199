/*
 * Filters the aimed row through Targetable, either into one list or into rings that grow outward
 * from the aimed cell.
 */
#include "game/board/selectionpattern/HorizontalSelectionPattern.h"

#include "game/board/gameplay/GridNode.h"

#include <algorithm>

namespace Zanto::Vantor {

BaseSelectionPattern::NodeList HorizontalSelectionPattern::GetAllNodes(const GridNode& gridNode,
                                                                       const GridNodeArray& gridNodes,
                                                                       glm::ivec2 gridSize) {
    selectedNodes.clear();
    const int z = gridNode.GridCoordinates().z;
    for (int x = 0; x < gridSize.x; ++x)
        if (GridNode* node = Targetable(x, z, gridNodes, gridSize)) selectedNodes.emplace_back(node);
    return selectedNodes;
}

std::vector<BaseSelectionPattern::NodeList>
HorizontalSelectionPattern::GetAlternateNodes(const GridNode& gridNode, const GridNodeArray& gridNodes,
                                              glm::ivec2 gridSize) {
    const glm::ivec3 c = gridNode.GridCoordinates();
    // Distance to the farther edge: with width 7 and x = 2 it is max(2, 4) = 4.
    const int reach = std::max(c.x, gridSize.x - 1 - c.x);
    std::vector<NodeList> rings;
    for (int d = 1; d <= reach; ++d) {
        NodeList ring;
        // Past the nearer edge one side is out of range and Targetable drops it: with x = 2, d = 3
        // tries -1 and 5.
        for (int x : {c.x - d, c.x + d})
            if (GridNode* node = Targetable(x, c.z, gridNodes, gridSize)) ring.emplace_back(node);
        // Empty rings are kept too, so the ring at index i holds distance i + 1.
        rings.push_back(std::move(ring));
    }
    return rings;
}

} // namespace Zanto::Vantor
