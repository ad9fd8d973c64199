#pragma once
// A circle collider of `radius` around the offset (scaled by the larger of the object's x and y scale).

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius) : m_radius(std::abs(radius)) {}

    float Radius() const { return m_radius; }
    void SetRadius(float radius);

protected:
    std::unique_ptr<b2Shape> MakeShape(const glm::vec2& center, float angle,
                                       const glm::vec2& scale) const override;

private:
    float m_radius = 0.5f;
};

} // namespace engine
