#include "game/board/selectionpattern/StarSelectionPattern.h"

#include "engine/core/GameObject.h"
#include "game/board/gameplay/GridNode.h"

namespace Zanto::Vantor {

BaseSelectionPattern::NodeList StarSelectionPattern::GetAllNodes(const GridNode& gridNode,
                                                                 const GridNodeArray& gridNodes,
                                                                 glm::ivec2 gridSize) {
    NodeList nodes;
    const glm::vec3 origin = gridNode.GetGameObject().GetTransform().Position();
    for (const auto& hit : m_rayCaster.ShootHexRays(origin)) {
        if (!hit) continue;
        const glm::ivec3 c = hit->GridCoordinates();
        // The rays see every collider in the plane; the spawner row and cells of another board stay out.
        if (Targetable(c.x, c.z, gridNodes, gridSize) == hit.Get()) nodes.push_back(hit);
    }
    return nodes;
}

} // namespace Zanto::Vantor
