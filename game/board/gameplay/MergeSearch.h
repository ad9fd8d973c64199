#pragma once
// The board's neighbour rules as plain functions over a GridView: merge groups, the ring around a cell, the
// blockers next to a cell, and whether anything can still merge. Neighbours are always visited in
// GridUtils::GetNeighbours order, which makes that order the tie-break of every result. Only cells inside
// (width, height) are visited: the board passes its playable size, so the spawner row is never reached.

#include "game/board/gameplay/GridView.h"

#include <glm/glm.hpp>
#include <vector>

namespace Zanto::Vantor {

class MergeSearch {
public:
    MergeSearch() = delete;

    // The cells connected to `start` through non-busy neighbours showing start's top kind, breadth-first in
    // neighbour order, start itself not included. A neighbour topped by a bomb joins when the tile under
    // the bomb has the kind.
    static std::vector<glm::ivec2> FindMatchingNeighbors(const GridView& grid, glm::ivec2 start, int width,
                                                         int height);
    // The ring around `start`: neighbours with a top kind that are not busy (or any, for a power-up).
    static std::vector<glm::ivec2> FindAllNeighbors(const GridView& grid, glm::ivec2 start, int width,
                                                    int height, bool isPowerUp);
    // Neighbours topped by a blocker kind that is not a bomb, in neighbour order: one per neighbouring cell.
    static std::vector<glm::ivec2> FindBlockerNeighbours(const GridView& grid, glm::ivec2 cell, int width,
                                                         int height);
    // A cell takes a merge when its group and itself hold stackLimit cells.
    static bool CanTakeMerge(int groupSize, int stackLimit) { return groupSize + 1 >= stackLimit; }
    // The first FILLED cell (x outer, z over the array's whole height) whose group can take a merge.
    static bool IsMatchPossible(const GridView& grid, int width, int height, int stackLimit);
};

} // namespace Zanto::Vantor
