#pragma once
// A half line in world space; cameras make them from screen points, ray casts follow them.

#include <glm/glm.hpp>

namespace engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f}; // unit length

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Distance along `ray` to triangle (a, b, c), both faces; none when it misses (Moeller-Trumbore).
bool RayTriangle(const Ray& ray, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, float& distance);

} // namespace engine
