/*
 * Answers each query by looking the cell up through At and forwarding to it, with a neutral value
 * when there is no cell.
 */
#include "game/board/gameplay/GridNodeView.h"

#include "game/board/gameplay/GridNode.h"
#include "game/board/gameplay/TileBase.h"

namespace Zanto::Vantor {

// Out-of-range coordinates and unset cells both give null, so callers need one check.
GridNode* GridNodeView::At(int x, int z) const {
    return m_grid->InBounds(x, z) ? (*m_grid)(x, z).Get() : nullptr;
}

// A missing cell reads as EMPTY, so this answer alone cannot tell it from a free one.
NodeState GridNodeView::State(int x, int z) const {
    const GridNode* node = At(x, z);
    return node ? node->NodeState() : NodeState::EMPTY;
}

bool GridNodeView::IsBusy(int x, int z) const {
    const GridNode* node = At(x, z);
    return node && node->IsBusy();
}

TileTypeRef GridNodeView::TopType(int x, int z) const {
    const GridNode* node = At(x, z);
    return node ? node->GetTopTileType() : nullptr;
}

bool GridNodeView::IsBomb(int x, int z) const {
    const GridNode* node = At(x, z);
    return node && node->IsBomb();
}

int GridNodeView::TileCount(int x, int z) const {
    const GridNode* node = At(x, z);
    return node ? node->TileCount() : 0;
}

// For red, blue, bomb from the bottom this gives blue. The count test keeps the index from
// wrapping below zero.
TileTypeRef GridNodeView::TypeUnderTop(int x, int z) const {
    const GridNode* node = At(x, z);
    if (!node || node->TileCount() < 2) return nullptr;
    const TileBase* under = node->Tiles()[node->Tiles().size() - 2].Get();
    return under ? under->TileType() : nullptr;
}

void GridNodeView::TileTypesInStack(int x, int z, std::vector<TileTypeRef>& out) const {
    if (const GridNode* node = At(x, z)) node->AppendTileTypesInStack(out);
}

} // namespace Zanto::Vantor
