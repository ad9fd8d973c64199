#pragma once
// The aimed cell's whole row, left to right, the aimed cell included.

#include "game/board/selectionpattern/BaseSelectionPattern.h"

namespace Zanto::Vantor {

class HorizontalSelectionPattern : public BaseSelectionPattern {
public:
    // The last result; the next call replaces it.
    NodeList selectedNodes;

    NodeList GetAllNodes(const GridNode& gridNode, const GridNodeArray& gridNodes,
                         glm::ivec2 gridSize) override;
    // For each distance from the aimed cell, the cells at that distance on either side.
    std::vector<NodeList> GetAlternateNodes(const GridNode& gridNode, const GridNodeArray& gridNodes,
                                            glm::ivec2 gridSize) override;
};

} // namespace Zanto::Vantor
