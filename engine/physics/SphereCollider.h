#pragma once
// A sphere collider: `radius` around `center` (local space). Under a non-uniform scale the sphere stays
// round, with its radius scaled by the largest axis of the world scale.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, const glm::vec3& center = glm::vec3(0.0f))
        : m_center(center), m_radius(std::abs(radius)) {}

    const glm::vec3& Center() const { return m_center; }
    void SetCenter(const glm::vec3& center) { m_center = center; }
    float Radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = std::abs(radius); }

    glm::vec3 WorldCenter() const;
    float WorldRadius() const;

    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                 RaycastHit& hit) const override;
    bool BoxSweep(const CastBox& box, const glm::vec3& direction, float maxDistance,
                  RaycastHit& hit) const override;

private:
    glm::vec3 m_center{0.0f};
    float m_radius = 0.5f;
};

} // namespace engine
