#include "game/framework/helpers/VectorExtensions.h"

#include "engine/random/Random.h"

#include <cmath>

namespace Zanto {
namespace {
float RoundHalfEven(float f) {
    // nearbyint follows the default rounding mode, which is to-nearest-even; spell it out so a changed
    // mode cannot change the board.
    const float floor = std::floor(f);
    const float diff = f - floor;
    if (diff < 0.5f) return floor;
    if (diff > 0.5f) return floor + 1.0f;
    return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
}
} // namespace

glm::vec3 VectorExtensions::ToXZVector3(const glm::vec2& v) {
    return {v.x, 0.0f, v.y};
}
glm::vec3 VectorExtensions::ToXYVector3(const glm::vec2& v) {
    return {v.x, v.y, 0.0f};
}
glm::vec2 VectorExtensions::ToXYVector2(const glm::vec3& v) {
    return {v.x, v.y};
}
glm::vec2 VectorExtensions::ToXZVector2(const glm::vec3& v) {
    return {v.x, v.z};
}
glm::vec3 VectorExtensions::WithZeroHeight(const glm::vec3& v) {
    return {v.x, 0.0f, v.z};
}

glm::vec3 VectorExtensions::RoundToIntValues(const glm::vec3& v) {
    return {RoundHalfEven(v.x), RoundHalfEven(v.y), RoundHalfEven(v.z)};
}

float VectorExtensions::FromRange(const glm::vec2& range) {
    return range.x + (range.y - range.x) * engine::Random::Value();
}

} // namespace Zanto
