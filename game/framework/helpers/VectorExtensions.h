#pragma once
// Conversions between the board's x-z plane, the screen's x-y plane and 2D vectors.

#include <glm/glm.hpp>

namespace Zanto {

class VectorExtensions {
public:
    VectorExtensions() = delete;

    static glm::vec3 ToXZVector3(const glm::vec2& v);
    static glm::vec3 ToXYVector3(const glm::vec2& v);
    static glm::vec2 ToXYVector2(const glm::vec3& v);
    static glm::vec2 ToXZVector2(const glm::vec3& v);
    static glm::vec3 WithZeroHeight(const glm::vec3& v);
    // Each component to the nearest whole number, halves to the even neighbour.
    static glm::vec3 RoundToIntValues(const glm::vec3& v);
    // A value between range.x and range.y, from the shared generator's unit value.
    static float FromRange(const glm::vec2& range);
};

} // namespace Zanto
