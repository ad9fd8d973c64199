/*
 * Answers ray and box-sweep queries for convex shapes by turning the subclass's local shape into a
 * world-space hull and handing the geometry to ConvexHull. The hull is rebuilt on each query, so
 * it follows the transform without any cache to invalidate.
 */
#include "engine/physics/HullCollider.h"

#include "engine/core/Transform.h"

namespace engine {

ConvexHull HullCollider::WorldHull() const {
    const LocalShape s = Shape();
    return ConvexHull::FromLocal(s.corners, s.normals, s.edges, GetTransform().LocalToWorldMatrix());
}

bool HullCollider::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           RaycastHit& hit) const {
    float t = 0.0f;
    glm::vec3 n(0.0f);
    if (!WorldHull().Raycast(origin, direction, maxDistance, t, n)) return false;
    // The direction must be unit length, as Physics passes it, for t to be a distance.
    hit = {origin + direction * t, n, t, const_cast<HullCollider*>(this)};
    return true;
}

bool HullCollider::BoxSweep(const CastBox& box, const glm::vec3& direction, float maxDistance,
                            RaycastHit& hit) const {
    const ConvexHull target = WorldHull();
    float t = 0.0f;
    glm::vec3 n(0.0f);
    if (!ConvexHull::Sweep(ConvexHull::Box(box.center, box.halfExtents, box.orientation), direction,
                           maxDistance, target, t, n))
        return false;
    // Where the box meets the target's face: the box centre at contact, dropped onto that face's plane.
    const glm::vec3 c = box.center + direction * t;
    // With n = (0, 1, 0), c at height 1.5 and a support value of 1, the point is c lowered by 0.5.
    // A box already touching at the start has no such contact face to rely on, so its own centre
    // is reported.
    const glm::vec3 point = t > 0.0f ? c - n * (glm::dot(n, c) - target.Support(n)) : box.center;
    hit = {point, n, t, const_cast<HullCollider*>(this)};
    return true;
}

} // namespace engine
