#pragma once
// The hex board's geometry: how cells are addressed, which cells neighbour which and in what order they are
// visited, and where a cell stands. Rows are offset: every odd row is shifted right by half a cell, so an
// even row's upper and lower neighbours sit at x - 1 and x, an odd row's at x and x + 1. Every search of
// the board visits neighbours through GetNeighbours, so its order (left, up-left, up-right, right,
// down-right, down-left) is the tie-break of all of them.
//
// Cells are addressed (x, 0, z): x the column from the left, z the row from the bottom.

#include <array>
#include <glm/glm.hpp>
#include <vector>

namespace engine {
class RectTransform;
}

namespace Zanto::Vantor {

class GridUtils {
public:
    // The six offsets (dx, 0, dz) of a cell in row z, in visiting order. Not clipped to the board.
    static const std::array<glm::ivec3, 6>& GetNeighbours(int z);
    static std::vector<glm::ivec3> CalculateNeighboursCoordinates(glm::ivec3 cell);
    // Centre of cell (x, z) relative to the board object. `height` is the full row count the board passes
    // (spawner row included).
    static glm::vec3 CalculateWorldPosition(int x, int z, glm::vec2 cellSize, glm::vec2 offset, int width,
                                            int height);
    static bool AreNodesAdjacent(glm::ivec3 nodeA, glm::ivec3 nodeB);
    // 0 <= x < size.x and 0 <= z < size.y.
    static bool IsCoordinateInRange(int x, int z, glm::ivec2 size);
    // Row-order index into a level's per-cell lists.
    static int Convert2DTo1D_AlongY(glm::ivec2 coordinates, int gridSizeX) {
        return coordinates.y * gridSizeX + coordinates.x;
    }
    // World centre of a UI element; logs "Button not assigned!" and gives zero without one.
    static glm::vec3 GetButtonCenter(const engine::RectTransform* rectTransform);
};

} // namespace Zanto::Vantor
