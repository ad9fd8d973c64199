#pragma once
// A rectangle collider: `size` (full width and height) around the offset, turned with the object.

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(const glm::vec2& size) : m_size(glm::abs(size)) {}

    const glm::vec2& Size() const { return m_size; }
    void SetSize(const glm::vec2& size);

protected:
    std::unique_ptr<b2Shape> MakeShape(const glm::vec2& center, float angle,
                                       const glm::vec2& scale) const override;

private:
    glm::vec2 m_size{1.0f};
};

} // namespace engine
