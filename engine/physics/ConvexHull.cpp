/*
 * Builds world-space hulls and answers ray and sweep queries against them by narrowing an interval
 * of distances. Each face plane or separating axis gives a distance where contact begins and one
 * where it ends; the latest entry and the earliest exit are kept, and the query misses as soon as
 * they cross. A hull must have its corners before its planes, because plane offsets are measured
 * from the corners.
 */
#include "engine/physics/ConvexHull.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kParallel = 1e-7f;
} // namespace

ConvexHull ConvexHull::FromLocal(const std::vector<glm::vec3>& corners, const std::vector<glm::vec3>& normals,
                                 const std::vector<glm::vec3>& edges, const glm::mat4& localToWorld) {
    ConvexHull hull;
    const glm::mat3 linear(localToWorld);
    // The determinant is the volume ratio, so a uniform scale below 0.0001 already gives an empty
    // hull. Returning here also keeps the inverse below from dividing by zero.
    if (std::abs(glm::determinant(linear)) < 1e-12f) return hull;
    // Normals need the inverse transpose to stay perpendicular under uneven scale. With x doubled,
    // normal (1, 1, 0) becomes (0.5, 1, 0), still at right angles to the edge (1, -1, 0), which is
    // now (2, -1, 0).
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    for (const glm::vec3& c : corners)
        hull.m_corners.push_back(glm::vec3(localToWorld * glm::vec4(c, 1.0f)));
    for (const glm::vec3& n : normals) {
        const glm::vec3 w = glm::normalize(normalMatrix * n);
        hull.m_planes.push_back({w, hull.Support(w)});
    }
    for (const glm::vec3& e : edges)
        hull.m_edges.push_back(glm::normalize(linear * e));
    return hull;
}

ConvexHull ConvexHull::Box(const glm::vec3& center, const glm::vec3& halfExtents,
                           const glm::quat& orientation) {
    std::vector<glm::vec3> corners;
    for (int i = 0; i < 8; ++i)
        corners.push_back({i & 1 ? halfExtents.x : -halfExtents.x, i & 2 ? halfExtents.y : -halfExtents.y,
                           i & 4 ? halfExtents.z : -halfExtents.z});
    const std::vector<glm::vec3> normals = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                            {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
    const std::vector<glm::vec3> edges = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    glm::mat4 m = glm::mat4_cast(orientation);
    m[3] = glm::vec4(center, 1.0f);
    return FromLocal(corners, normals, edges, m);
}

float ConvexHull::Support(const glm::vec3& axis) const {
    float best = -kInf;
    for (const glm::vec3& c : m_corners)
        best = std::max(best, glm::dot(axis, c));
    return best;
}

bool ConvexHull::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                         float& distance, glm::vec3& normal) const {
    if (Empty()) return false;
    float enter = -kInf, exit = kInf;
    glm::vec3 enterNormal(0.0f);
    for (const Plane& p : m_planes) {
        const float denom = glm::dot(p.normal, direction);
        const float gap = p.offset - glm::dot(p.normal, origin); // >= 0 on the inner side
        if (std::abs(denom) < kParallel) {
            if (gap < 0.0f) return false; // parallel and outside this face
            continue;
        }
        const float t = gap / denom;
        // A negative denom means the ray is heading into this face, otherwise out of it. For a
        // unit box at the origin and a ray from (-3, 0, 0) along +x, the -x face gives entry 2.5
        // and the +x face gives exit 3.5.
        if (denom < 0.0f) {
            if (t > enter) {
                enter = t;
                enterNormal = p.normal;
            }
        } else {
            exit = std::min(exit, t);
        }
        if (enter > exit) return false;
    }
    // enter < 0 means the origin is inside (or the hull lies behind the ray).
    if (enter < 0.0f || enter > maxDistance) return false;
    distance = enter;
    normal = enterNormal;
    return true;
}

bool ConvexHull::Sweep(const ConvexHull& moving, const glm::vec3& direction, float maxDistance,
                       const ConvexHull& target, float& distance, glm::vec3& normal) {
    if (moving.Empty() || target.Empty()) return false;
    std::vector<glm::vec3> axes;
    for (const Plane& p : moving.m_planes)
        axes.push_back(p.normal);
    for (const Plane& p : target.m_planes)
        axes.push_back(p.normal);
    for (const glm::vec3& a : moving.m_edges)
        for (const glm::vec3& b : target.m_edges) {
            const glm::vec3 c = glm::cross(a, b);
            const float len = glm::length(c);
            // Parallel edges have a cross product near zero, which has no usable direction and
            // would blow up when normalized.
            if (len > 1e-5f) axes.push_back(c / len);
        }

    float enter = -kInf, exit = kInf;
    glm::vec3 enterAxis = -direction;
    for (const glm::vec3& axis : axes) {
        // The lowest projection is found as the negated support along the opposite axis.
        const float aMax = moving.Support(axis), aMin = -moving.Support(-axis);
        const float bMax = target.Support(axis), bMin = -target.Support(-axis);
        const float v = glm::dot(direction, axis);
        if (std::abs(v) < kParallel) {
            if (aMax < bMin || aMin > bMax) return false; // separated on this axis for the whole sweep
            continue;
        }
        // These are the distances at which the two projections first touch and finally part. Along
        // +x, a moving span of -0.5 to 0.5 and a target span of 2.5 to 3.5 give t0 = 2 and t1 = 4.
        float t0 = v > 0.0f ? (bMin - aMax) / v : (bMax - aMin) / v;
        float t1 = v > 0.0f ? (bMax - aMin) / v : (bMin - aMax) / v;
        if (t0 > enter) {
            enter = t0;
            enterAxis = v > 0.0f ? -axis : axis; // the target's face that the moving hull meets
        }
        exit = std::min(exit, t1);
        if (enter > exit) return false;
    }
    // A negative exit means the overlap lies wholly behind the start of the sweep.
    if (exit < 0.0f || enter > maxDistance) return false;
    distance = std::max(enter, 0.0f);
    // Hulls that overlap at the start have no face of first contact, so the normal simply opposes
    // the motion.
    normal = enter < 0.0f ? -direction : enterAxis;
    return true;
}

} // namespace engine
