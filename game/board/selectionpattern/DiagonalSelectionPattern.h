#pragma once
// One diagonal through the aimed cell, the aimed cell left out: with isLeft the up-left ray then the
// down-right one, otherwise the up-right ray then the down-left one, each nearest first. The board shares
// one instance between both diagonal power-ups and sets isLeft before each use.

#include "game/board/selectionpattern/BaseSelectionPattern.h"

namespace Zanto::Vantor {

class DiagonalSelectionPattern : public BaseSelectionPattern {
public:
    // Rows after which a diagonal walk changes column; the neighbour table already walks that way.
    int changeThreshHold = 2;
    // The last result; the next call replaces it.
    NodeList selectedNodes;
    bool isLeft = true;

    NodeList GetAllNodes(const GridNode& gridNode, const GridNodeArray& gridNodes,
                         glm::ivec2 gridSize) override;
    std::vector<NodeList> GetAlternateNodes(const GridNode&, const GridNodeArray&, glm::ivec2) override {
        return {};
    }
};

} // namespace Zanto::Vantor
