/*
 * Answers questions about neighbouring cells by reading a GridView, without changing it.
 * FindMatchingNeighbors floods outward from a cell, while the two ring searches look one step
 * around it. IsMatchPossible runs the flood from the FILLED cells and stops at the first group
 * that is large enough. In the glm::ivec2 cells used here, y holds the board's z.
 */
#include "game/board/gameplay/MergeSearch.h"

#include "engine/log/Log.h"
#include "game/board/utils/GridUtils.h"
#include "game/framework/debug/DebugsController.h"

#include <deque>
#include <fmt/format.h>

namespace Zanto::Vantor {
namespace {

bool InRange(int x, int z, int width, int height) {
    return x >= 0 && x < width && z >= 0 && z < height;
}

// Whether a bomb-topped neighbour carries the group on: only with the group's kind right under the bomb.
bool BombJoins(const GridView& grid, int x, int z, const TileTypeRef& kind) {
    DebugsController::Send("FOUND A BOMB NEIGHBOOR");
    // A bomb alone in its cell has no tile beneath it to compare, so it cannot carry the group on.
    if (grid.TileCount(x, z) <= 1) return false;
    DebugsController::Send("Count > 1");
    const TileTypeRef under = grid.TypeUnderTop(x, z);
    const bool match = under == kind;
    DebugsController::Send(fmt::format("2nd Top tile {0} : {1}", match ? "True" : "False",
                                       under ? under->TypeName() : std::string("null")) +
                           fmt::format("| {0}", kind ? kind->TypeName() : std::string("null")));
    if (!match || grid.IsBusy(x, z)) return false;
    DebugsController::Send("Can Add");
    return true;
}

} // namespace

std::vector<glm::ivec2> MergeSearch::FindMatchingNeighbors(const GridView& grid, glm::ivec2 start, int width,
                                                           int height) {
    std::vector<glm::ivec2> result;
    const TileTypeRef kind = grid.TopType(start.x, start.y);
    if (!kind || width <= 0 || height <= 0) return result;
    // One flag per cell, stored row by row: with a width of 5, cell (2, 3) uses slot 3 * 5 + 2 =
    // 17.
    std::vector<bool> visited(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), false);
    auto seen = [&](int x, int z) -> std::vector<bool>::reference {
        return visited[static_cast<std::size_t>(z) * static_cast<std::size_t>(width) +
                       static_cast<std::size_t>(x)];
    };
    // A start outside the searched area has no slot to mark, yet it is still queued below and its
    // neighbours are expanded.
    if (InRange(start.x, start.y, width, height)) seen(start.x, start.y) = true;
    std::deque<glm::ivec2> queue{start};
    while (!queue.empty()) {
        const glm::ivec2 cell = queue.front();
        queue.pop_front();
        for (const glm::ivec3& offset : GridUtils::GetNeighbours(cell.y)) {
            const int x = cell.x + offset.x;
            const int z = cell.y + offset.z;
            if (!InRange(x, z, width, height) || seen(x, z)) continue;
            // Marked before the test, so a rejected cell is not tested again from another side and
            // an accepted one cannot enter the result twice.
            seen(x, z) = true;
            // For a bomb the tile underneath decides, and the bomb's own kind is not compared with
            // the group's.
            const bool joins = grid.IsBomb(x, z) ? BombJoins(grid, x, z, kind)
                                                 : !grid.IsBusy(x, z) && grid.TopType(x, z) == kind;
            if (!joins) continue;
            result.emplace_back(x, z);
            queue.emplace_back(x, z);
        }
    }
    return result;
}

std::vector<glm::ivec2> MergeSearch::FindAllNeighbors(const GridView& grid, glm::ivec2 start, int width,
                                                      int height, bool isPowerUp) {
    std::vector<glm::ivec2> result;
    for (const glm::ivec3& offset : GridUtils::GetNeighbours(start.y)) {
        const int x = start.x + offset.x;
        const int z = start.y + offset.z;
        if (!InRange(x, z, width, height)) continue;
        // A power-up also takes busy cells, but a cell without a top kind is left out in both
        // cases.
        if ((!grid.IsBusy(x, z) || isPowerUp) && grid.TopType(x, z)) result.emplace_back(x, z);
    }
    return result;
}

std::vector<glm::ivec2> MergeSearch::FindBlockerNeighbours(const GridView& grid, glm::ivec2 cell, int width,
                                                           int height) {
    std::vector<glm::ivec2> result;
    for (const glm::ivec3& offset : GridUtils::GetNeighbours(cell.y)) {
        const int x = cell.x + offset.x;
        const int z = cell.y + offset.z;
        if (!InRange(x, z, width, height)) continue;
        const TileTypeRef top = grid.TopType(x, z);
        if (top && top->isBlocker && !grid.IsBomb(x, z)) result.emplace_back(x, z);
    }
    return result;
}

// Start cells come from the grid's full size, whereas each flood stays inside width and height.
// The group size excludes the start, so with a stackLimit of 10 a group of 9 is enough.
bool MergeSearch::IsMatchPossible(const GridView& grid, int width, int height, int stackLimit) {
    for (int x = 0; x < grid.Width(); ++x)
        for (int z = 0; z < grid.Height(); ++z) {
            if (grid.State(x, z) != NodeState::FILLED) continue;
            if (CanTakeMerge(static_cast<int>(FindMatchingNeighbors(grid, {x, z}, width, height).size()),
                             stackLimit))
                return true;
        }
    return false;
}

} // namespace Zanto::Vantor
