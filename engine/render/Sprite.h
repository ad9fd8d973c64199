#pragma once
// A picture cut from a texture: its rectangle (pixels, origin top left), nine-slice borders (pixels: left,
// bottom, right, top), pivot (0..1 from the bottom left) and pixels per world unit.

#include "engine/render/Texture.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace engine {

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    glm::vec4 rect{0.0f};   // x, y, width, height in texture pixels
    glm::vec4 border{0.0f}; // left, bottom, right, top in pixels; all zero: not sliced
    glm::vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;

    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, std::string name = {});
    float Width() const { return rect.z; }
    float Height() const { return rect.w; }
    bool HasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
    // Texture coordinates (0..1, origin top left) of a point given as 0..1 across the sprite from its
    // bottom left.
    glm::vec2 Uv(float u, float v) const;
};

} // namespace engine
