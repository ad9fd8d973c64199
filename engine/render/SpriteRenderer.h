#pragma once
// Draws a sprite in the world as a quad in its transform's x-y plane, sized by the sprite's pixels per unit.

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& c) { m_color = c; }
    bool FlipX() const { return m_flipX; }
    bool FlipY() const { return m_flipY; }
    void SetFlip(bool x, bool y) {
        m_flipX = x;
        m_flipY = y;
    }

    void Emit(const Camera& camera, RenderQueue& queue) override;

private:
    std::shared_ptr<Sprite> m_sprite;
    std::shared_ptr<Texture> m_texture; // the sprite's, kept for the frame's drawing
    Color m_color = Color::White();
    bool m_flipX = false, m_flipY = false;
};

} // namespace engine
