#include "game/board/utils/GridUtils.h"

#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"

namespace Zanto::Vantor {

namespace {

// Left, up-left, up-right, right, down-right, down-left. Odd rows sit half a cell to the right, so their
// upper and lower neighbours are one column further right than an even row's.
constexpr std::array<glm::ivec3, 6> kEvenRowNeighbours = {
    glm::ivec3{-1, 0, 0}, glm::ivec3{-1, 0, 1}, glm::ivec3{0, 0, 1},
    glm::ivec3{1, 0, 0},  glm::ivec3{0, 0, -1}, glm::ivec3{-1, 0, -1},
};
constexpr std::array<glm::ivec3, 6> kOddRowNeighbours = {
    glm::ivec3{-1, 0, 0}, glm::ivec3{0, 0, 1},  glm::ivec3{1, 0, 1},
    glm::ivec3{1, 0, 0},  glm::ivec3{1, 0, -1}, glm::ivec3{0, 0, -1},
};

bool IsOddRow(int z) {
    return z % 2 == 1;
}

} // namespace

const std::array<glm::ivec3, 6>& GridUtils::GetNeighbours(int z) {
    return IsOddRow(z) ? kOddRowNeighbours : kEvenRowNeighbours;
}

std::vector<glm::ivec3> GridUtils::CalculateNeighboursCoordinates(glm::ivec3 cell) {
    std::vector<glm::ivec3> result;
    result.reserve(6);
    for (const glm::ivec3& step : GetNeighbours(cell.z))
        result.push_back(cell + step);
    return result;
}

glm::vec3 GridUtils::CalculateWorldPosition(int x, int z, glm::vec2 cellSize, glm::vec2 offset, int width,
                                            int height) {
    const float pitchX = cellSize.x + offset.x;
    const float pitchZ = cellSize.y + offset.y;
    // The odd-row shift is half a cell, not half a pitch, and the rows are centred on half the row count
    // itself: the shipped boards were laid out with exactly these numbers.
    const float shift = IsOddRow(z) ? cellSize.x * 0.5f : 0.0f;
    const float worldX =
        shift + pitchX * static_cast<float>(x) - pitchX * static_cast<float>(width - 1) * 0.5f;
    const float worldZ = pitchZ * static_cast<float>(z) - static_cast<float>(height) * 0.5f;
    return {worldX, 0.0f, worldZ};
}

bool GridUtils::AreNodesAdjacent(glm::ivec3 nodeA, glm::ivec3 nodeB) {
    for (const glm::ivec3& step : GetNeighbours(nodeA.z))
        if (nodeA + step == nodeB) return true;
    return false;
}

bool GridUtils::IsCoordinateInRange(int x, int z, glm::ivec2 size) {
    return x >= 0 && x < size.x && z >= 0 && z < size.y;
}

glm::vec3 GridUtils::GetButtonCenter(const engine::RectTransform* rectTransform) {
    if (rectTransform == nullptr) {
        engine::Log::Error("Button not assigned!");
        return glm::vec3(0.0f);
    }
    // Reading the corners brings the rectangle's layout up to date, which is why the engine's call is not
    // const; the rectangle itself is not changed.
    const auto corners = const_cast<engine::RectTransform*>(rectTransform)->GetWorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

} // namespace Zanto::Vantor
