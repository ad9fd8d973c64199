#pragma once
// A board-wide regrouping: every occupied cell's stack is lifted and the stacks are dealt back to the same
// cells in scan order (rows from the bottom, columns from the left), grouped by top tile kind in the order
// the kinds were first met, so stacks of one top colour end up next to each other and slide there
// together. Nothing in the game creates one yet: it is kept ready for a power-up.

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "game/board/gameplay/GridNodeView.h"
#include "game/board/leveldata/TileTypeSO.h"

#include <memory>
#include <utility>
#include <vector>

namespace Zanto::Vantor {

class GameplaySettingSO;
class GridNode;
class TileBase;

class TornadoEffect {
public:
    TornadoEffect(const GridNodeArray& gridNodes, std::shared_ptr<const GameplaySettingSO> gameplaySetting);

    engine::Task<> PerformAction();
    void PopulateTypeToNodeDictionary();
    void ArrangeTiles();
    engine::Task<> MoveTiles();

private:
    const GridNodeArray* m_gridNodes;
    std::shared_ptr<const GameplaySettingSO> m_gameplaySetting;
    // Kept in the order each kind was first met: that order is the order the stacks are dealt back in.
    std::vector<std::pair<TileTypeRef, std::vector<engine::Ref<GridNode>>>> m_typeToNodes;
    std::vector<std::vector<engine::Ref<TileBase>>> m_stackList;
};

} // namespace Zanto::Vantor
