#pragma once
// What the board's plain rules (merge groups, blocker marking, the refill generator) need to know about a
// cell, behind one small interface. The board answers it from its scene cells (GridNodeView); tests answer
// it from a plain table, so those rules are checked without building a scene.

#include "game/board/gameplay/NodeState.h"
#include "game/board/leveldata/TileTypeSO.h"

#include <vector>

namespace Zanto::Vantor {

class GridView {
public:
    virtual ~GridView() = default;

    // The array's own size: columns, and rows including the spawner row.
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    virtual NodeState State(int x, int z) const = 0;
    virtual bool IsBusy(int x, int z) const = 0;
    // The top tile's kind; none for an empty cell and for a hole.
    virtual TileTypeRef TopType(int x, int z) const = 0;
    // The top tile is a bomb.
    virtual bool IsBomb(int x, int z) const = 0;
    virtual int TileCount(int x, int z) const = 0;
    // The kind of the tile directly under the top one; none when there is no such tile.
    virtual TileTypeRef TypeUnderTop(int x, int z) const = 0;
    // For a FILLED cell, the distinct kinds of its tiles in order of first appearance from the bottom;
    // nothing for every other state. Appends to `out`.
    virtual void TileTypesInStack(int x, int z, std::vector<TileTypeRef>& out) const = 0;
};

} // namespace Zanto::Vantor
