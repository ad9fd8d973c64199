#pragma once
// A convex polyhedron in world space: its corners, its face planes and its edge directions. Box and
// hex-prism colliders build one from their local shape and the transform's world matrix, so rotation,
// scale and parents all apply. Ray casts clip the ray against the planes; box casts sweep one hull past
// another with the separating-axis test (faces of both and the cross products of their edges).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace engine {

class ConvexHull {
public:
    // From local corners, outward face normals and edge directions under `localToWorld`. A matrix that
    // flattens the shape (a zero scale) gives an empty hull, which nothing hits.
    static ConvexHull FromLocal(const std::vector<glm::vec3>& corners, const std::vector<glm::vec3>& normals,
                                const std::vector<glm::vec3>& edges, const glm::mat4& localToWorld);
    // A box with half-extents `halfExtents` at `center`, turned by `orientation`.
    static ConvexHull Box(const glm::vec3& center, const glm::vec3& halfExtents,
                          const glm::quat& orientation);

    bool Empty() const { return m_corners.empty(); }
    const std::vector<glm::vec3>& Corners() const { return m_corners; }

    // Entry distance of a ray (unit `direction`) within [0, maxDistance] and the face normal there. A ray
    // that starts inside the hull does not hit it.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
                 glm::vec3& normal) const;

    // First distance along unit `direction` at which `moving` touches `target`, within [0, maxDistance];
    // 0 when they already overlap. `normal` is the target's separating axis, facing the moving hull.
    static bool Sweep(const ConvexHull& moving, const glm::vec3& direction, float maxDistance,
                      const ConvexHull& target, float& distance, glm::vec3& normal);

    // The largest dot product of a corner with `axis` (the hull's support along it).
    float Support(const glm::vec3& axis) const;

private:
    struct Plane {
        glm::vec3 normal;
        float offset; // dot(normal, x) <= offset inside
    };
    std::vector<glm::vec3> m_corners;
    std::vector<Plane> m_planes;
    std::vector<glm::vec3> m_edges;
};

} // namespace engine
