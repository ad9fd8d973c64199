/*
 * Renders glyphs on demand into one shared texture and remembers where each one went. Glyph()
 * looks in the map, otherwise renders through SDL_ttf, finds room with Place(), and falls back to
 * Grow() and then Reset() when there is none. Both of those change texture coordinates already
 * handed out, so they raise the generation, which users of the atlas must compare before reusing
 * old coordinates.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/text/Fonts.h"

#include <algorithm>
#include <cstring>

namespace engine {

GlyphAtlas& GlyphAtlas::Get() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() : m_texture(Texture::Create(kFirstSize, kFirstSize)) {
    Reset(false); // a new texture is clear already
}

void GlyphAtlas::Reset(bool clear) {
    if (clear) SDL_FillRect(&m_texture->Surface(), nullptr, 0);
    // A 4x4 white block at the corner, for underlines.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            m_texture->SetPixel(x, y, 255, 255, 255, 255);
    m_glyphs.clear();
    // The first shelf starts right of the white block, at x 6 with height 6, so no glyph lands on
    // it.
    m_shelfX = 6;
    m_shelfY = 0;
    m_shelfHeight = 6;
    ++m_generation;
    m_texture->MarkChanged();
}

// The middle of the 4x4 block, so filtering blends white with white. It depends on the current
// size: 2/256 at first, 2/512 after one growth.
glm::vec2 GlyphAtlas::WhiteUv() const {
    return {2.0f / static_cast<float>(m_size), 2.0f / static_cast<float>(m_size)};
}

bool GlyphAtlas::Grow() {
    if (m_size >= kSize) return false;
    auto bigger = Texture::Create(m_size * 2, m_size * 2);
    if (!bigger) return false;
    // Without blending, the copy takes colour and alpha exactly as they are.
    SDL_SetSurfaceBlendMode(&m_texture->Surface(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&m_texture->Surface(), nullptr, &bigger->Surface(), nullptr);
    m_texture = std::move(bigger);
    m_size *= 2;
    // Pixels stay put while the side doubles: x 64 was 64/256 = 0.25 and is now 64/512 = 0.125.
    for (auto& [key, glyph] : m_glyphs)
        glyph.uv *= 0.5f;
    ++m_generation;
    m_texture->MarkChanged();
    return true;
}

bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
    if (w > m_size - 2 || h > m_size - 2) return false;
    // Starts a new shelf when the row is full: at size 256 with the shelf at x 240, a glyph 20
    // wide needs 261, so it goes to x 0 below the tallest glyph of the row. The extra pixel keeps
    // neighbours from bleeding into each other.
    if (m_shelfX + w + 1 > m_size) {
        m_shelfY += m_shelfHeight + 1;
        m_shelfX = 0;
        m_shelfHeight = 0;
    }
    if (m_shelfY + h + 1 > m_size) return false;
    x = m_shelfX;
    y = m_shelfY;
    m_shelfX += w + 1;
    m_shelfHeight = std::max(m_shelfHeight, h);
    return true;
}

float GlyphAtlas::Ascent(int file, int pixelSize) {
    TTF_Font* f = Fonts::Font(file, pixelSize);
    return f ? static_cast<float>(TTF_FontAscent(f)) : static_cast<float>(pixelSize) * 0.8f;
}

float GlyphAtlas::Descent(int file, int pixelSize) {
    TTF_Font* f = Fonts::Font(file, pixelSize);
    // SDL_ttf gives the descent as a negative number, hence the sign change. Without a font, 0.8
    // and 0.2 of the size add up to one full line.
    return f ? static_cast<float>(-TTF_FontDescent(f)) : static_cast<float>(pixelSize) * 0.2f;
}

// The reference points into the map and dies when a later call resets the atlas, so copy what must
// outlast the next call.
const GlyphInfo& GlyphAtlas::Glyph(int file, int pixelSize, char32_t cp) {
    const uint64_t key =
        (static_cast<uint64_t>(file & 0xFF) << 56) | (static_cast<uint64_t>(pixelSize & 0xFFFF) << 32) | cp;
    if (auto it = m_glyphs.find(key); it != m_glyphs.end()) return it->second;
    GlyphInfo info;
    TTF_Font* font = Fonts::Font(file, pixelSize);
    if (font) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TTF_GlyphMetrics32(font, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) == 0)
            info.advance = static_cast<float>(advance);
        // Blanks keep only their advance and take no room in the texture.
        if (cp != U' ' && cp != U'\t') {
            SDL_Surface* glyph =
                TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
            if (glyph) {
                int x = 0, y = 0;
                // Full: grow, and at the largest size start afresh (labels notice the new generation and
                // ask again).
                bool placed = Place(glyph->w, glyph->h, x, y);
                while (!placed && Grow())
                    placed = Place(glyph->w, glyph->h, x, y);
                if (!placed) {
                    Reset();
                    Place(glyph->w, glyph->h, x, y);
                }
                SDL_SetSurfaceBlendMode(glyph, SDL_BLENDMODE_NONE);
                SDL_Rect dst{x, y, glyph->w, glyph->h};
                SDL_BlitSurface(glyph, nullptr, &m_texture->Surface(), &dst);
                m_texture->MarkChanged();
                info.width = static_cast<float>(glyph->w);
                info.height = static_cast<float>(glyph->h);
                // Read after placing, because Grow() may have doubled the size.
                const float side = static_cast<float>(m_size);
                info.uv = {static_cast<float>(x) / side, static_cast<float>(y) / side,
                           static_cast<float>(x + glyph->w) / side, static_cast<float>(y + glyph->h) / side};
                SDL_FreeSurface(glyph);
            }
        }
    }
    // Stored last, so a Reset() above cannot wipe the new entry. A failed glyph is stored too, and
    // is not tried again until a reset.
    return m_glyphs[key] = info;
}

} // namespace engine
