/*
 * Runs ray and box casts by brute force over the colliders of the current World. Each cast first
 * checks and normalizes its direction, then asks every enabled collider in the mask for a hit and
 * sorts the results by distance. The single-hit forms run the full query and take the front
 * element, so they cost as much as the All forms.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Normalizes the direction in place, so callers pass a copy: (0, 0, 5) becomes (0, 0, 1). That
// makes the hit parameter a true distance, comparable between colliders and with maxDistance. Zero
// and infinite distances are accepted.
bool Usable(glm::vec3& direction, float maxDistance) {
    if (std::isnan(maxDistance) || maxDistance < 0.0f) return false;
    if (!std::isfinite(direction.x) || !std::isfinite(direction.y) || !std::isfinite(direction.z))
        return false;
    const float len = glm::length(direction);
    if (!(len > 1e-12f)) return false;
    direction /= len;
    return true;
}

void SortByDistance(std::vector<RaycastHit>& hits) {
    // The sort has to be stable so that hits at equal distance, such as several overlaps at 0,
    // stay in collider order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

} // namespace

std::vector<Collider*> Physics::ActiveColliders(LayerMask mask) {
    std::vector<Collider*> out;
    // A layer outside 0 to 31 is in no mask, so such a collider is skipped even with Everything.
    for (Collider* c : World::Get().FindObjectsOfType<Collider>())
        if (c->Enabled() && mask.Contains(c->Layer())) out.push_back(c);
    return out;
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, LayerMask mask) {
    std::vector<RaycastHit> hits;
    glm::vec3 d = direction;
    if (!Usable(d, maxDistance)) return hits;
    for (Collider* c : ActiveColliders(mask)) {
        RaycastHit hit;
        if (c->Raycast(origin, d, maxDistance, hit)) hits.push_back(hit);
    }
    SortByDistance(hits);
    return hits;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, mask);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask mask) {
    auto hits = RaycastAll(origin, direction, maxDistance, mask);
    // On a miss the caller's hit is left untouched.
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, mask);
}

std::vector<RaycastHit> Physics::BoxCastAll(const glm::vec3& center, const glm::vec3& halfExtents,
                                            const glm::vec3& direction, const glm::quat& orientation,
                                            float maxDistance, LayerMask mask) {
    std::vector<RaycastHit> hits;
    glm::vec3 d = direction;
    if (!Usable(d, maxDistance)) return hits;
    const float qlen = glm::length(orientation);
    // A scaled quaternion would distort the box, so (2, 0, 0, 0) is reduced to (1, 0, 0, 0); one
    // with near-zero or non-finite length falls back to no rotation.
    const glm::quat q = qlen > 1e-6f && std::isfinite(qlen) ? orientation / qlen : glm::quat(1, 0, 0, 0);
    const CastBox box{center, glm::abs(halfExtents), q};
    for (Collider* c : ActiveColliders(mask)) {
        RaycastHit hit;
        if (c->BoxSweep(box, d, maxDistance, hit)) hits.push_back(hit);
    }
    SortByDistance(hits);
    return hits;
}

bool Physics::BoxCast(const glm::vec3& center, const glm::vec3& halfExtents, const glm::vec3& direction,
                      RaycastHit& hit, const glm::quat& orientation, float maxDistance, LayerMask mask) {
    auto hits = BoxCastAll(center, halfExtents, direction, orientation, maxDistance, mask);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

} // namespace engine
