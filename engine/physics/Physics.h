#pragma once
// Physics queries against the colliders of every loaded scene.
//
// Every query tests every enabled collider on an active object: brute force. The board has a few hundred
// colliders at most and the game casts a handful of rays per input event, so a spatial index would cost
// more in upkeep than it saves; revisit if a mode ever has thousands.

#include "engine/physics/Collider.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

// A set of layers (bit n = layer n).
struct LayerMask {
    uint32_t value = 0xFFFFFFFFu;

    static constexpr LayerMask Everything() { return {0xFFFFFFFFu}; }
    static constexpr LayerMask Nothing() { return {0u}; }
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        uint32_t v = 0;
        for (int l : layers)
            if (l >= 0 && l < 32) v |= 1u << l;
        return {v};
    }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer & 1u); }
};

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    glm::vec3 GetPoint(float distance) const { return origin + glm::normalize(direction) * distance; }
};

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit of a ray within `maxDistance`. The direction need not be unit length; a zero or
    // non-finite direction, or a negative distance, hits nothing. Rays that start inside a collider do not
    // hit that collider.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, LayerMask mask = LayerMask::Everything());
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        LayerMask mask = LayerMask::Everything());
    // Every collider the ray hits, nearest first (ties keep creation order).
    static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance = kInfinity,
                                              LayerMask mask = LayerMask::Everything());
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              LayerMask mask = LayerMask::Everything());
    // Every collider touched by a box (half-extents `halfExtents`, turned by `orientation`) moved from
    // `center` along `direction` up to `maxDistance`, nearest first. Colliders the box overlaps at the
    // start are hits at distance 0. Hit points of a box cast lie on the contact plane (for boxes and
    // prisms) or on the sphere; they are good for placing effects, not for exact contact geometry.
    static std::vector<RaycastHit> BoxCastAll(const glm::vec3& center, const glm::vec3& halfExtents,
                                              const glm::vec3& direction,
                                              const glm::quat& orientation = glm::quat(1, 0, 0, 0),
                                              float maxDistance = kInfinity,
                                              LayerMask mask = LayerMask::Everything());
    static bool BoxCast(const glm::vec3& center, const glm::vec3& halfExtents, const glm::vec3& direction,
                        RaycastHit& hit, const glm::quat& orientation = glm::quat(1, 0, 0, 0),
                        float maxDistance = kInfinity, LayerMask mask = LayerMask::Everything());

    // The colliders queries see now: enabled, on active objects of loaded scenes, in creation order.
    static std::vector<Collider*> ActiveColliders(LayerMask mask = LayerMask::Everything());
};

} // namespace engine
