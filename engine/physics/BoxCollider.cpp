/*
 * Expands a center and size into the corners, face normals and edge directions of a local-space
 * box.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

HullCollider::LocalShape BoxCollider::Shape() const {
    LocalShape s;
    const glm::vec3 h = glm::abs(m_size) * 0.5f;
    // Bits 0, 1 and 2 of i choose the signs of x, y and z: i = 5 gives (+x, -y, +z).
    for (int i = 0; i < 8; ++i)
        s.corners.push_back(m_center + glm::vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z));
    s.normals = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    s.edges = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    return s;
}

} // namespace engine
