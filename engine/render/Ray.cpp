/*
 * Solves for the hit's weights u (toward b) and v (toward c), then the ray parameter t, leaving at
 * the first out of range.
 */
#include "engine/render/Ray.h"

namespace engine {

bool RayTriangle(const Ray& ray, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                 float& distance) {
    const glm::vec3 e1 = b - a, e2 = c - a;
    const glm::vec3 p = glm::cross(ray.direction, e2);
    const float det = glm::dot(e1, p);
    // Ray parallel to the plane, or a triangle of almost no area: dividing by det would blow up.
    if (det > -1e-8f && det < 1e-8f) return false;
    const float inv = 1.0f / det;
    const glm::vec3 s = ray.origin - a;
    const float u = glm::dot(s, p) * inv;
    if (u < 0.0f || u > 1.0f) return false;
    const glm::vec3 q = glm::cross(s, e1);
    const float v = glm::dot(ray.direction, q) * inv;
    if (v < 0.0f || u + v > 1.0f) return false;
    const float t = glm::dot(e2, q) * inv;
    // The hit lies behind the origin; like every miss, this leaves distance untouched.
    if (t < 0.0f) return false;
    distance = t;
    return true;
}

} // namespace engine
