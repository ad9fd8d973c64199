#pragma once
// A power-up's target shape: given the aimed cell, the cells the power-up hits. The board keeps one
// instance of each and asks it both while the player aims (highlight) and when the power-up lands. Every
// pattern keeps only filled or blocked cells; empty cells, holes and the spawner row are passed over
// without ending a ray, so a gap in a line never shields what lies beyond it.

#include "engine/core/Object.h"
#include "game/board/gameplay/GridNodeView.h"

#include <glm/glm.hpp>
#include <vector>

namespace Zanto::Vantor {

class GridNode;

class BaseSelectionPattern {
public:
    using NodeList = std::vector<engine::Ref<GridNode>>;

    virtual ~BaseSelectionPattern() = default;

    // gridSize is the playable (width, height): the spawner row never takes part.
    virtual NodeList GetAllNodes(const GridNode& gridNode, const GridNodeArray& gridNodes,
                                 glm::ivec2 gridSize) = 0;
    virtual std::vector<NodeList> GetAlternateNodes(const GridNode& gridNode, const GridNodeArray& gridNodes,
                                                    glm::ivec2 gridSize) = 0;
    virtual bool IsCoordinateInRange(int x, int z, glm::ivec2 gridSize) const;

    // Walks from (x, z) along neighbour direction `direction` (the board's neighbour order), nearest first,
    // until it leaves the rows; cells off the columns are skipped. Appends the cells that pass the filter.
    static void AppendRay(glm::ivec2 from, int direction, const GridNodeArray& gridNodes, glm::ivec2 gridSize,
                          NodeList& out);
    // The cell at (x, z) when it lies inside gridSize and is filled or blocked.
    static GridNode* Targetable(int x, int z, const GridNodeArray& gridNodes, glm::ivec2 gridSize);

    // Indices into the neighbour table.
    static constexpr int kUpLeft = 1;
    static constexpr int kUpRight = 2;
    static constexpr int kDownRight = 4;
    static constexpr int kDownLeft = 5;
};

} // namespace Zanto::Vantor
