#include "engine/physics/SphereCollider.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::vec3 SphereCollider::WorldCenter() const {
    return GetTransform().TransformPoint(m_center);
}

float SphereCollider::WorldRadius() const {
    const glm::vec3 s = glm::abs(GetTransform().LossyScale());
    return m_radius * std::max({s.x, s.y, s.z});
}

bool SphereCollider::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                             RaycastHit& hit) const {
    const glm::vec3 c = WorldCenter();
    const float r = WorldRadius();
    const glm::vec3 oc = origin - c;
    const float b = glm::dot(oc, direction);
    const float cc = glm::dot(oc, oc) - r * r;
    if (cc < 0.0f) return false; // starts inside
    const float disc = b * b - cc;
    if (disc < 0.0f) return false;
    const float t = -b - std::sqrt(disc);
    if (t < 0.0f || t > maxDistance) return false;
    const glm::vec3 p = origin + direction * t;
    hit = {p, r > 0.0f ? (p - c) / r : -direction, t, const_cast<SphereCollider*>(this)};
    return true;
}

bool SphereCollider::BoxSweep(const CastBox& box, const glm::vec3& direction, float maxDistance,
                              RaycastHit& hit) const {
    // In the box's own frame the box is still and the sphere centre moves the other way. The distance
    // from a point moving on a line to a box is convex in the travelled distance, so a ternary search
    // finds the closest approach and a bisection before it finds the first touch.
    const glm::quat inv = glm::inverse(box.orientation);
    const glm::vec3 c0 = inv * (WorldCenter() - box.center);
    const glm::vec3 d = inv * direction;
    const glm::vec3 h = glm::abs(box.halfExtents);
    const float r = WorldRadius();
    auto gap = [&](float t) {
        const glm::vec3 p = c0 - d * t;
        return glm::length(p - glm::clamp(p, -h, h)) - r;
    };
    auto contact = [&](float t) {
        const glm::vec3 p = c0 - d * t;
        const glm::vec3 q = glm::clamp(p, -h, h); // nearest point of the box to the sphere centre
        const glm::vec3 away = p - q;
        const float len = glm::length(away);
        const glm::vec3 nLocal = len > 1e-6f ? -away / len : -d;
        // Hit point on the sphere, normal out of the sphere toward the box; both back in the world frame.
        hit.point = box.center + box.orientation * (p + nLocal * r);
        hit.normal = box.orientation * nLocal;
        hit.distance = t;
        hit.collider = const_cast<SphereCollider*>(this);
    };
    if (gap(0.0f) <= 0.0f) {
        contact(0.0f);
        hit.point = box.center;
        hit.normal = -direction;
        return true;
    }
    // Past the centre's projection plus both sizes the distance only grows.
    const float reach = glm::dot(c0, d) + r + glm::length(h) + 1.0f;
    float hi = std::min(maxDistance, reach);
    if (hi <= 0.0f) return false;
    float lo = 0.0f;
    for (int i = 0; i < 80; ++i) {
        const float a = lo + (hi - lo) / 3.0f, b = hi - (hi - lo) / 3.0f;
        if (gap(a) < gap(b))
            hi = b;
        else
            lo = a;
    }
    float closest = 0.5f * (lo + hi);
    if (gap(closest) > 1e-5f) return false;
    lo = 0.0f;
    hi = closest;
    for (int i = 0; i < 60; ++i) {
        const float mid = 0.5f * (lo + hi);
        (gap(mid) > 0.0f ? lo : hi) = mid;
    }
    contact(hi);
    return true;
}

} // namespace engine
