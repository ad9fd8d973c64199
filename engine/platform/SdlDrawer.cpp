/*
 * Paints a frame by clearing to its background and drawing its batches in list order, so later
 * ones cover earlier ones. A textured batch passes through Upload, which caches one SDL texture
 * per engine texture id, and then DrawTextured, which splits it into blits and runs of triangles;
 * an untextured one goes straight to SDL. The cache refers to engine textures weakly, which lets
 * Draw find the dead ones and free their SDL copies. The renderer is borrowed and must outlive the
 * drawer.
 */
#include "engine/platform/SdlDrawer.h"

#include "engine/log/Log.h"

#include <cmath>
#include <cstring>

namespace engine {

SdlDrawer::~SdlDrawer() {
    for (auto& [id, e] : m_textures)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* SdlDrawer::Upload(const std::shared_ptr<Texture>& texture) {
    Entry& e = m_textures[texture->Id()];
    if (e.texture && e.version == texture->Version()) return e.texture;
    // A texture's size never changes and its id is never reused, so a changed version only needs new pixels.
    if (!e.texture) {
        e.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      texture->Width(), texture->Height());
        if (!e.texture) {
            Log::Error(std::string("Could not create a texture: ") + SDL_GetError());
            // Removes the empty entry that the lookup above made, so the next use tries again. The
            // reference e is invalid from here on.
            m_textures.erase(texture->Id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    }
    const SDL_Surface& s = texture->Surface();
    SDL_UpdateTexture(e.texture, nullptr, s.pixels, s.pitch);
    e.source = texture;
    e.version = texture->Version();
    return e.texture;
}

namespace {

bool Near(float a, float b) {
    return std::abs(a - b) < 1e-3f;
}
bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
bool SamePoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    return Near(a.position.x, b.position.x) && Near(a.position.y, b.position.y) &&
           Near(a.tex_coord.x, b.tex_coord.x) && Near(a.tex_coord.y, b.tex_coord.y);
}

// Two triangles (bottom left, top left, top right) and (bottom left, top right, bottom right), as the UI
// writes its quads, forming an upright rectangle of one colour with an upright texture rectangle.
bool AsRect(const SDL_Vertex* q, int texW, int texH, SDL_Rect& src, SDL_FRect& dst) {
    const SDL_Vertex &bl = q[0], &tl = q[1], &tr = q[2], &bl2 = q[3], &tr2 = q[4], &br = q[5];
    // The second triangle repeats two corners of the first; once they are known to match, the
    // shape tests below need only four points.
    if (!SamePoint(bl, bl2) || !SamePoint(tr, tr2)) return false;
    if (!Near(bl.position.x, tl.position.x) || !Near(tl.position.y, tr.position.y) ||
        !Near(tr.position.x, br.position.x) || !Near(br.position.y, bl.position.y))
        return false;
    // Empty or flipped quads are left to the geometry path, since a plain blit cannot mirror.
    if (!(tr.position.x > bl.position.x) || !(bl.position.y > tl.position.y)) return false;
    if (!Near(bl.tex_coord.x, tl.tex_coord.x) || !Near(tl.tex_coord.y, tr.tex_coord.y) ||
        !Near(tr.tex_coord.x, br.tex_coord.x) || !Near(br.tex_coord.y, bl.tex_coord.y))
        return false;
    if (!(tr.tex_coord.x > bl.tex_coord.x) || !(bl.tex_coord.y > tl.tex_coord.y)) return false;
    if (!SameColor(bl.color, tl.color) || !SameColor(bl.color, tr.color) || !SameColor(bl.color, br.color))
        return false;
    // With a 64-texel width, u from 0.25 to 0.5 gives 16 to 32, so src.x and src.w are both 16; a
    // u of 0.26 gives 16.64 and is refused below.
    const float x0 = bl.tex_coord.x * static_cast<float>(texW),
                x1 = tr.tex_coord.x * static_cast<float>(texW);
    const float y0 = tl.tex_coord.y * static_cast<float>(texH),
                y1 = bl.tex_coord.y * static_cast<float>(texH);
    // Blits take whole texels: only rectangles on texel bounds are drawn this way.
    if (!Near(x0, std::round(x0)) || !Near(x1, std::round(x1)) || !Near(y0, std::round(y0)) ||
        !Near(y1, std::round(y1)))
        return false;
    src = SDL_Rect{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                   static_cast<int>(std::lround(x1 - x0)), static_cast<int>(std::lround(y1 - y0))};
    if (src.w <= 0 || src.h <= 0) return false;
    dst =
        SDL_FRect{bl.position.x, tl.position.y, tr.position.x - bl.position.x, bl.position.y - tl.position.y};
    return true;
}

} // namespace

void SdlDrawer::DrawTextured(const DrawList& frame, const DrawList::Batch& batch, SDL_Texture* texture) {
    // Triangles are consecutive vertex triples, so a batch is a plain run of vertices. Passing only that
    // run (not the whole frame's vertices) keeps SDL from walking every vertex for every call.
    const SDL_Vertex* v = frame.Vertices().data() + batch.firstIndex;
    const int texW = batch.texture->Width(), texH = batch.texture->Height();
    int run = 0; // start of the vertices not yet painted
    auto flush = [&](int end) {
        if (end > run) SDL_RenderGeometry(m_renderer, texture, v + run, end - run, nullptr, 0);
    };
    int i = 0;
    // For a triangle, a rectangle and a triangle (12 vertices), i = 0 does not match and moves to
    // 3; there the rectangle is found, vertices 0 to 2 are flushed, and it is blitted. Then i and
    // run are 9, the loop ends because 15 > 12, and the last flush draws 9 to 11.
    while (i + 6 <= batch.indexCount) {
        SDL_Rect src;
        SDL_FRect dst;
        if (AsRect(v + i, texW, texH, src, dst)) {
            // Pending triangles go out before the blit, or the rectangle would end up beneath
            // shapes that precede it in the batch.
            flush(i);
            const SDL_Color c = v[i].color;
            // A blit carries no vertex colours, so the rectangle's single colour is applied as
            // texture modulation.
            SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(texture, c.a);
            SDL_RenderCopyF(m_renderer, texture, &src, &dst);
            i += 6;
            run = i;
        } else {
            // Moves on by one triangle, not two, because a rectangle may begin at the very next
            // one.
            i += 3;
        }
    }
    flush(batch.indexCount);
    // Modulation stays with the cached texture, so it is reset to neutral before another batch
    // uses it.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

void SdlDrawer::Draw(const DrawList& frame) {
    const Color& bg = frame.Background();
    SDL_SetRenderDrawColor(m_renderer, bg.R8(), bg.G8(), bg.B8(), 255);
    SDL_RenderClear(m_renderer);
    const auto& vertices = frame.Vertices();
    for (const auto& batch : frame.Batches()) {
        if (batch.indexCount <= 0) continue;
        SDL_Texture* texture = batch.texture ? Upload(batch.texture) : nullptr;
        // A batch whose upload failed is left out; drawing it untextured would show solid colour
        // in place of the picture.
        if (batch.texture && !texture) continue;
        // SDL applies this mode to untextured geometry; textured drawing follows the blend mode
        // that Upload set on the texture.
        SDL_SetRenderDrawBlendMode(m_renderer, batch.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        if (texture)
            DrawTextured(frame, batch, texture);
        else
            SDL_RenderGeometry(m_renderer, nullptr, vertices.data() + batch.firstIndex, batch.indexCount,
                               nullptr, 0);
    }
    // Textures whose pictures are gone are released now and then, not every frame.
    if (++m_framesSincePrune >= 120) {
        m_framesSincePrune = 0;
        for (auto it = m_textures.begin(); it != m_textures.end();) {
            if (it->second.source.expired()) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = m_textures.erase(it);
            } else {
                ++it;
            }
        }
    }
}

SDL_Color SdlDrawer::PixelAt(const SDL_Surface& s, int x, int y) {
    SDL_Color c{0, 0, 0, 0};
    if (x < 0 || y < 0 || x >= s.w || y >= s.h) return c;
    const int bpp = s.format->BytesPerPixel;
    Uint32 value = 0;
    // Copying bytes into a zeroed value avoids unaligned reads for 3-byte pixels. Rows are stepped
    // by pitch because they may be padded.
    std::memcpy(&value, static_cast<const uint8_t*>(s.pixels) + y * s.pitch + x * bpp,
                static_cast<size_t>(bpp));
    SDL_GetRGBA(value, s.format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

SDL_Surface* SdlDrawer::RenderToSurface(const DrawList& frame, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    {
        // The inner scope destroys the drawer, and with it its textures, while the renderer still
        // exists.
        SdlDrawer drawer(renderer);
        drawer.Draw(frame);
        // SDL may queue drawing commands; presenting makes sure they have reached the surface
        // before it is returned.
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    return surface;
}

} // namespace engine
