#pragma once
// Makes loose stacks fall: each stack with free cells below it in its column moves as a whole to the
// lowest free cell it can reach, passing through holes and hole-like blockers. The move between cells is
// made at once, so code after the call sees settled columns while the tiles are still falling.

#include "engine/async/Task.h"
#include "game/board/gameplay/DropTile.h"
#include "game/board/gameplay/GridNodeView.h"

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace Zanto::Vantor {

class GameplaySettingSO;
class GridNode;

class GravityEffect {
public:
    explicit GravityEffect(std::shared_ptr<const GameplaySettingSO> gameplaySetting);

    // Scans `height` rows from the bottom; with onLevelStart, stacks topped by hole-like blockers fall too.
    // Completes 1.1 fall durations later, whether anything fell or not.
    engine::Task<> ApplyGravity(int width, int height, const GridNodeArray& gridNodes, bool onLevelStart);
    // The path of the stack at (x, z) into `dropPositions`; its landing cell (the cell itself when it
    // cannot fall).
    GridNode* GetPath(int x, int z, std::vector<glm::vec3>& dropPositions);
    bool IsCoordinateInRange(int x, int z) const { return x >= 0 && x < m_width && z >= 0 && z < m_height; }
    // Another landing search: the lowest EMPTY cell below (x, z) reached through hole-like blockers.
    GridNode* CheckGravityEndSpot(GridNode& startNode, const GridNodeArray& gridNodes, int x, int z) const;

private:
    bool MayFall(const GridNode& node, bool onLevelStart) const;

    int m_width = 0;
    int m_height = 0;
    const GridNodeArray* m_gridNodes = nullptr;
    std::vector<DropTile> m_dropTiles;
    std::shared_ptr<const GameplaySettingSO> m_gameplaySetting;
    engine::Ref<GridNode> m_holeNode;
    int m_LastEmptyNodeIndex = -1;
};

} // namespace Zanto::Vantor
