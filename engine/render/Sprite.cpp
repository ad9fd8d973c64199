/*
 * Makes sprites that cover a whole texture and maps points on a sprite, measured from its bottom
 * left, to texture coordinates measured from the top left.
 */
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, std::string name) {
    if (!texture) return nullptr;
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->rect = {0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    s->texture = std::move(texture);
    return s;
}

glm::vec2 Sprite::Uv(float u, float v) const {
    if (!texture) return {u, 1.0f - v};
    const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
    // With a rect of 10, 20, 30, 40 in a 100 by 100 texture, u = 0 and v = 0 give (0.1, 0.6).
    return {(rect.x + u * rect.z) / tw, (rect.y + (1.0f - v) * rect.w) / th};
}

} // namespace engine
