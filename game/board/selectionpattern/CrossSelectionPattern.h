#pragma once
// Both diagonals through the aimed cell, the aimed cell left out: the left diagonal (up-left, then
// down-right) before the right one (up-right, then down-left).

#include "game/board/selectionpattern/BaseSelectionPattern.h"

namespace Zanto::Vantor {

class CrossSelectionPattern : public BaseSelectionPattern {
public:
    int changeThreshHold = 2;

    NodeList GetAllNodes(const GridNode& gridNode, const GridNodeArray& gridNodes,
                         glm::ivec2 gridSize) override;
    std::vector<NodeList> GetAlternateNodes(const GridNode&, const GridNodeArray&, glm::ivec2) override {
        return {};
    }
    NodeList LeftDiagonal(const GridNode& gridNode, const GridNodeArray& gridNodes,
                          glm::ivec2 gridSize) const;
    NodeList RightDiagonal(const GridNode& gridNode, const GridNodeArray& gridNodes,
                           glm::ivec2 gridSize) const;
};

} // namespace Zanto::Vantor
