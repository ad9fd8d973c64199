/*
 * Turns the coordinates that MergeSearch finds around a cell into references to the blockers on
 * top of those cells.
 */
#include "game/board/gameplay/GetNeighbourBlockers.h"

#include "game/board/gameplay/Blocker.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/gameplay/MergeSearch.h"

namespace Zanto::Vantor {

// Keeps a pointer to the caller's array, which must outlive this object.
GetNeighbourBlockers::GetNeighbourBlockers(const GridNodeArray& gridNodes, int width, int height)
    : m_gridNodes(&gridNodes), m_width(width), m_height(height) {}

std::vector<engine::Ref<Blocker>> GetNeighbourBlockers::GetBlockers(const GridNode& gridNode) const {
    std::vector<engine::Ref<Blocker>> blockers;
    const glm::ivec3 c = gridNode.GridCoordinates();
    for (const glm::ivec2 n :
         MergeSearch::FindBlockerNeighbours(GridNodeView(*m_gridNodes), {c.x, c.z}, m_width, m_height)) {
        const GridNode* node = (*m_gridNodes)(n.x, n.y).Get();
        // A missing cell or a top tile of another class gives null here and is passed over.
        if (auto* blocker = node ? dynamic_cast<Blocker*>(node->GetTopTile()) : nullptr)
            blockers.emplace_back(blocker);
    }
    return blockers;
}

} // namespace Zanto::Vantor
