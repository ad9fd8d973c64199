#include "engine/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace engine {

void BoxCollider2D::SetSize(const glm::vec2& size) {
    m_size = glm::abs(size);
    Reattach();
}

std::unique_ptr<b2Shape> BoxCollider2D::MakeShape(const glm::vec2& center, float angle,
                                                  const glm::vec2& scale) const {
    auto shape = std::make_unique<b2PolygonShape>();
    // Box2D refuses degenerate polygons; a flat box keeps a sliver of thickness.
    const float hx = std::max(m_size.x * scale.x * 0.5f, 0.001f);
    const float hy = std::max(m_size.y * scale.y * 0.5f, 0.001f);
    shape->SetAsBox(hx, hy, {center.x, center.y}, angle);
    return shape;
}

} // namespace engine
