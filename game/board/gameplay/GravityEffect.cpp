/*
 * Settles stacks in two passes. ApplyGravity walks the columns from the bottom, asks MayFall
 * whether a stack is loose, lets GetPath find its landing cell and records the move in
 * m_dropTiles; once all columns are done, it starts the visual drops and returns a timed wait.
 * GetPath reads m_gridNodes and m_LastEmptyNodeIndex as ApplyGravity left them, so the grid and
 * the index must be set before it runs. CheckGravityEndSpot works from its arguments alone and
 * leaves that shared state untouched.
 */
#include "game/board/gameplay/GravityEffect.h"

#include "engine/core/Transform.h"
#include "game/board/gameplay/Blocker.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/framework/awaits/AwaitExtensions.h"

namespace Zanto::Vantor {
namespace {

const Blocker* TopBlocker(const GridNode& node) {
    return dynamic_cast<const Blocker*>(node.GetTopTile());
}

engine::Task<> Wait(float seconds) {
    co_await AwaitExtensions::Seconds(seconds);
}

} // namespace

GravityEffect::GravityEffect(std::shared_ptr<const GameplaySettingSO> gameplaySetting)
    : m_gameplaySetting(std::move(gameplaySetting)) {
    // Null settings become a default object, because ApplyGravity dereferences the pointer without
    // a check.
    if (!m_gameplaySetting) m_gameplaySetting = std::make_shared<const GameplaySettingSO>();
}

// The busy flag holds back FILLED and SPAWNER cells but is not consulted for BLOCKED ones. A
// hole-like blocker stays put during play, since other stacks pass through it, and may drop at
// level start.
bool GravityEffect::MayFall(const GridNode& node, bool onLevelStart) const {
    switch (node.NodeState()) {
    case NodeState::FILLED:
    case NodeState::SPAWNER:
        return !node.IsBusy();
    case NodeState::BLOCKED: {
        const Blocker* blocker = TopBlocker(node);
        return blocker && (onLevelStart || !blocker->ActAsHole());
    }
    default:
        return false;
    }
}

engine::Task<> GravityEffect::ApplyGravity(int width, int height, const GridNodeArray& gridNodes,
                                           bool onLevelStart) {
    m_width = width;
    m_height = height;
    m_gridNodes = &gridNodes;
    m_dropTiles.clear();
    for (int x = 0; x < m_width; ++x) {
        // Bottom row first: a stack that fell frees its cell before the stacks above it are looked at, so a
        // column settles in one call.
        for (int z = 0; z < height; ++z) {
            if (!gridNodes.InBounds(x, z)) continue;
            GridNode* node = gridNodes(x, z).Get();
            if (!node || !MayFall(*node, onLevelStart)) continue;
            // GetPath does not reset this index itself. A value left from the previous stack would
            // make its final resize keep the wrong number of path points.
            m_LastEmptyNodeIndex = -1;
            std::vector<glm::vec3> path;
            GridNode* lastNode = GetPath(x, z, path);
            if (path.empty() || !lastNode) continue;
            DropTile& drop = m_dropTiles.emplace_back();
            drop.AddNode(*node, *lastNode, std::move(path));
        }
    }
    for (const DropTile& drop : m_dropTiles)
        drop.ProcessVisualDrop(m_gameplaySetting->gravityMoveDuration, m_gameplaySetting->gravityMoveTween,
                               m_gameplaySetting->gravityPathType);
    m_dropTiles.clear();
    // This function is not a coroutine, so all the work above is done before the caller gets the
    // task. A move duration of 0.5 gives a wait of 0.55 seconds.
    return Wait(1.1f * m_gameplaySetting->gravityMoveDuration);
}

// Example: from z = 4, with EMPTY at 3, HOLE at 2 and FILLED at 1, the walk records cells 3 and 2,
// then stops. The index of the last EMPTY point is 0, so the path is cut to one point and cell 3
// is returned.
GridNode* GravityEffect::GetPath(int x, int z, std::vector<glm::vec3>& dropPositions) {
    if (!m_gridNodes || !m_gridNodes->InBounds(x, z)) return nullptr;
    GridNode* lastNode = (*m_gridNodes)(x, z).Get();
    while (z > 0) {
        if (!m_gridNodes->InBounds(x, z - 1)) break;
        GridNode* below = (*m_gridNodes)(x, z - 1).Get();
        if (!below) break;
        bool passThrough = false;
        bool stop = false;
        switch (below->NodeState()) {
        case NodeState::EMPTY:
            lastNode = below;
            dropPositions.push_back(below->GetTransform().Position());
            m_LastEmptyNodeIndex = static_cast<int>(dropPositions.size()) - 1;
            // A free cell beyond a hole makes the crossing valid, so the hole's point stays in the
            // path and the final trim is called off.
            m_holeNode = nullptr;
            break;
        case NodeState::HOLE:
            passThrough = true;
            break;
        case NodeState::BLOCKED: {
            const Blocker* blocker = TopBlocker(*below);
            if (blocker && blocker->ActAsHole())
                passThrough = true;
            else if (blocker)
                stop = true;
            break;
        }
        case NodeState::FILLED:
            stop = true;
            break;
        case NodeState::SPAWNER:
            break;
        }
        if (stop) break;
        if (passThrough) {
            // A hole is crossed, never landed on; one in the bottom row ends the walk.
            if (z - 1 == 0) break;
            m_holeNode = engine::Ref<GridNode>(below);
            dropPositions.push_back(below->GetTransform().Position());
        }
        --z;
    }
    if (m_holeNode) {
        // The walk ended on pass-through cells: the stack lands on the last free cell before them.
        dropPositions.resize(static_cast<std::size_t>(m_LastEmptyNodeIndex + 1));
    }
    return lastNode;
}

// HOLE and SPAWNER cells are stepped over without becoming the result; a FILLED or BLOCKED cell
// ends the search unless a hole-like blocker tops it. With no EMPTY cell found, startNode comes
// back, so x and z should be its own coordinates.
GridNode* GravityEffect::CheckGravityEndSpot(GridNode& startNode, const GridNodeArray& gridNodes, int x,
                                             int z) const {
    GridNode* result = &startNode;
    while (z > 0) {
        if (!gridNodes.InBounds(x, z - 1)) break;
        GridNode* below = gridNodes(x, z - 1).Get();
        if (!below) break;
        const NodeState state = below->NodeState();
        if (state == NodeState::FILLED || state == NodeState::BLOCKED) {
            const Blocker* blocker = TopBlocker(*below);
            if (!blocker || !blocker->ActAsHole()) break;
        } else if (state == NodeState::EMPTY) {
            result = below;
        }
        --z;
    }
    return result;
}

} // namespace Zanto::Vantor
