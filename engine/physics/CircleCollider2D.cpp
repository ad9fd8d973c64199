/*
 * Supplies a circle shape for the shared 2D collider code and rebuilds the fixture when the radius
 * changes.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    m_radius = std::abs(radius);
    Reattach();
}

std::unique_ptr<b2Shape> CircleCollider2D::MakeShape(const glm::vec2& center, float,
                                                     const glm::vec2& scale) const {
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_p = {center.x, center.y};
    // A circle cannot stretch into an ellipse: radius 0.5 at scale (2, 3) becomes 1.5.
    shape->m_radius = std::max(m_radius * std::max(scale.x, scale.y), 0.001f);
    return shape;
}

} // namespace engine
