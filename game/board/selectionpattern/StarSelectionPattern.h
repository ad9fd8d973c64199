#pragma once
// The cells the six board-plane rays from the aimed cell's centre hit, ray by ray, nearest first.

#include "game/board/gameplay/HexaRayCaster.h"
#include "game/board/selectionpattern/BaseSelectionPattern.h"

namespace Zanto::Vantor {

class StarSelectionPattern : public BaseSelectionPattern {
public:
    NodeList GetAllNodes(const GridNode& gridNode, const GridNodeArray& gridNodes,
                         glm::ivec2 gridSize) override;
    std::vector<NodeList> GetAlternateNodes(const GridNode&, const GridNodeArray&, glm::ivec2) override {
        return {};
    }

private:
    HexaRayCaster m_rayCaster;
};

} // namespace Zanto::Vantor
