#pragma once
// The aimed cell's whole column, bottom to top, then the half-shifted cells of the neighbour column on the
// rows of the other parity: the side toward which the aimed row is offset, so the line reads straight on
// the staggered board.

#include "game/board/selectionpattern/BaseSelectionPattern.h"

namespace Zanto::Vantor {

class VerticalSelectionPattern : public BaseSelectionPattern {
public:
    // Row step of the neighbour column.
    int zChange = 2;

    NodeList GetAllNodes(const GridNode& gridNode, const GridNodeArray& gridNodes,
                         glm::ivec2 gridSize) override;
    std::vector<NodeList> GetAlternateNodes(const GridNode&, const GridNodeArray&, glm::ivec2) override {
        return {};
    }
};

} // namespace Zanto::Vantor
