/*
 * Collects the occupied cells along six flat rays from a point, ray by ray, each cell once.
 */
#include "game/board/gameplay/HexaRayCaster.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "game/board/gameplay/GridNode.h"

#include <algorithm>

namespace Zanto::Vantor {

// The directions lie 60 degrees apart in the XZ plane. The diagonals have unit length: 0.5 squared
// plus 0.8660254 squared is 1.
const std::array<glm::vec3, 6>& HexaRayCaster::Directions() {
    static const std::array<glm::vec3, 6> directions{
        glm::vec3(1.0f, 0.0f, 0.0f),         glm::vec3(0.5f, 0.0f, 0.8660254f),
        glm::vec3(-0.5f, 0.0f, 0.8660254f),  glm::vec3(-1.0f, 0.0f, 0.0f),
        glm::vec3(-0.5f, 0.0f, -0.8660254f), glm::vec3(0.5f, 0.0f, -0.8660254f)};
    return directions;
}

std::vector<engine::Ref<GridNode>> HexaRayCaster::ShootHexRays(glm::vec3 origin) const {
    std::vector<engine::Ref<GridNode>> cells;
    for (const glm::vec3& direction : Directions()) {
        // Hits come nearest first, so the targets run outward from the origin along each ray.
        for (const engine::RaycastHit& hit :
             engine::Physics::RaycastAll(origin, glm::normalize(direction), rayDistance)) {
            engine::GameObject* object = hit.GetGameObject();
            GridNode* node = object ? object->GetComponent<GridNode>() : nullptr;
            if (!node) continue;
            const NodeState state = node->NodeState();
            // EMPTY, HOLE and SPAWNER cells are skipped, but the ray goes on to the cells behind
            // them.
            if (state != NodeState::FILLED && state != NodeState::BLOCKED) continue;
            // A cell can be hit more than once, for example through several colliders; it keeps
            // the place of its first hit.
            if (std::any_of(cells.begin(), cells.end(), [node](const auto& c) { return c.Get() == node; }))
                continue;
            cells.emplace_back(node);
        }
    }
    return cells;
}

} // namespace Zanto::Vantor
