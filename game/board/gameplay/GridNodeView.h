/*
 * Adapts the cell array to the GridView interface by reading the live cells on each call, so a
 * view shows later board changes without being rebuilt.
 */
#pragma once
// The board's scene cells seen through GridView, for the plain board rules.

#include "engine/core/Object.h"
#include "game/board/gameplay/Array2D.h"
#include "game/board/gameplay/GridView.h"

namespace Zanto::Vantor {

class GridNode;
using GridNodeArray = Array2D<engine::Ref<GridNode>>;

class GridNodeView final : public GridView {
public:
    // Only the array's address is kept: the array must outlive the view, and a temporary must not
    // be passed.
    explicit GridNodeView(const GridNodeArray& grid) : m_grid(&grid) {}

    int Width() const override { return m_grid->Width(); }
    int Height() const override { return m_grid->Height(); }
    NodeState State(int x, int z) const override;
    bool IsBusy(int x, int z) const override;
    TileTypeRef TopType(int x, int z) const override;
    bool IsBomb(int x, int z) const override;
    int TileCount(int x, int z) const override;
    TileTypeRef TypeUnderTop(int x, int z) const override;
    void TileTypesInStack(int x, int z, std::vector<TileTypeRef>& out) const override;

private:
    // Shared lookup behind the per-cell queries; null when there is no cell.
    GridNode* At(int x, int z) const;
    const GridNodeArray* m_grid;
};

} // namespace Zanto::Vantor
