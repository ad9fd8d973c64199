#pragma once
// A box collider: `size` (full edge lengths) around `center`, both in the object's local space.

#include "engine/physics/HullCollider.h"

namespace engine {

class BoxCollider : public HullCollider {
public:
    BoxCollider() = default;
    explicit BoxCollider(const glm::vec3& size, const glm::vec3& center = glm::vec3(0.0f))
        : m_center(center), m_size(size) {}

    const glm::vec3& Center() const { return m_center; }
    void SetCenter(const glm::vec3& center) { m_center = center; }
    const glm::vec3& Size() const { return m_size; }
    // Negative sizes are taken as their magnitude.
    void SetSize(const glm::vec3& size) { m_size = glm::abs(size); }

protected:
    LocalShape Shape() const override;

private:
    glm::vec3 m_center{0.0f};
    glm::vec3 m_size{1.0f};
};

} // namespace engine
