#include "engine/physics/HexPrismCollider.h"

#include <cmath>

namespace engine {

HullCollider::LocalShape HexPrismCollider::Shape() const {
    LocalShape s;
    // Angles in the x-z plane, from +x toward +z. Pointy-top corners sit at 30 + 60k degrees (one at 90,
    // along +z); flat-top corners at 60k degrees. Side normals lie halfway between neighbouring corners.
    const float first = m_orientation == HexOrientation::PointyTop ? 30.0f : 0.0f;
    const float half = m_height * 0.5f;
    for (int k = 0; k < 6; ++k) {
        const float a = glm::radians(first + 60.0f * k);
        const glm::vec3 corner(m_radius * std::cos(a), 0.0f, m_radius * std::sin(a));
        s.corners.push_back(m_center + corner + glm::vec3(0, half, 0));
        s.corners.push_back(m_center + corner - glm::vec3(0, half, 0));
        const float n = a + glm::radians(30.0f);
        s.normals.push_back({std::cos(n), 0.0f, std::sin(n)});
        if (k < 3) s.edges.push_back({-std::sin(n), 0.0f, std::cos(n)}); // opposite sides are parallel
    }
    s.normals.push_back({0, 1, 0});
    s.normals.push_back({0, -1, 0});
    s.edges.push_back({0, 1, 0});
    return s;
}

} // namespace engine
