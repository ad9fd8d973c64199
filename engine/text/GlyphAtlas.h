#pragma once
// The one texture every label draws from: glyphs of every font and size, packed in shelves as they are
// first needed. It starts small and doubles its sides as it fills, up to kSize; full at that size, it starts
// afresh. Either way its generation changes, so labels lay out again.

#include "engine/render/Texture.h"

#include <glm/glm.hpp>

#include <memory>
#include <unordered_map>

namespace engine {

struct GlyphInfo {
    glm::vec4 uv{0.0f}; // u0, v0, u1, v1 (top left to bottom right); all zero: nothing to draw
    float width = 0.0f; // pixels of the drawn picture
    float height = 0.0f;
    float advance = 0.0f; // pen movement in pixels
};

class GlyphAtlas {
public:
    static constexpr int kSize = 1024;     // the largest side
    static constexpr int kFirstSize = 256; // the side it starts with

    static GlyphAtlas& Get();
    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    int Size() const { return m_size; }
    int Generation() const { return m_generation; }

    // The glyph of `cp` in font file `file` at `pixelSize`; made on first use.
    const GlyphInfo& Glyph(int file, int pixelSize, char32_t cp);
    // Texture coordinates of a white pixel block (underlines).
    glm::vec2 WhiteUv() const;
    // Line metrics of a font at a size: ascent (above the baseline) and descent (below, positive).
    static float Ascent(int file, int pixelSize);
    static float Descent(int file, int pixelSize);

private:
    GlyphAtlas();
    void Reset(bool clear = true);
    // Doubles the sides, keeping every glyph where it is; false at kSize.
    bool Grow();
    bool Place(int w, int h, int& x, int& y);

    std::shared_ptr<Texture> m_texture;
    std::unordered_map<uint64_t, GlyphInfo> m_glyphs;
    int m_size = kFirstSize;
    int m_shelfX = 0, m_shelfY = 0, m_shelfHeight = 0;
    int m_generation = 1;
};

} // namespace engine
