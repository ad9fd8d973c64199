#include "engine/platform/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

struct Target {
    uint32_t* pixels;
    int pitch; // in pixels
    int w, h;
};

struct Source {
    const uint32_t* pixels;
    int pitch; // in pixels
    int w, h;
};

// x / 255, rounded, for x in 0..65535.
inline uint32_t Div255(uint32_t x) {
    return ((x + 128) * 257) >> 16;
}

inline uint32_t Pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    return a << 24 | r << 16 | g << 8 | b;
}

// Straight-alpha "over", as SDL_BLENDMODE_BLEND: colour = src·a + dst·(1−a), alpha = a + dstA·(1−a).
// `src` is 0x..RRGGBB (its top byte is ignored); two channels are blended per multiply.
inline uint32_t Over(uint32_t d, uint32_t src, uint32_t a) {
    const uint32_t ia = 255 - a;
    const uint32_t s = src | 0xFF000000u; // 255·a/255 = a: the alpha channel comes out as a + dstA·(1−a)
    uint32_t rb = (s & 0xFF00FFu) * a + (d & 0xFF00FFu) * ia + 0x800080u;
    rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    uint32_t ag = ((s >> 8) & 0xFF00FFu) * a + ((d >> 8) & 0xFF00FFu) * ia + 0x800080u;
    ag = (ag + ((ag >> 8) & 0xFF00FFu)) & 0xFF00FF00u;
    return rb | ag;
}

// The first pixel row (or column) whose centre is at or past `edge`, kept within -1..limit+1 so that wild
// coordinates cannot overflow the conversion.
inline int FirstCentreAtOrAfter(float edge, int limit) {
    const float f = std::clamp(edge - 0.5f, -1.0f, static_cast<float>(limit) + 1.0f);
    return static_cast<int>(std::ceil(f));
}

inline float EdgeX(const SDL_FPoint& a, const SDL_FPoint& b, float y) {
    const float dy = b.y - a.y;
    return dy != 0.0f ? a.x + (y - a.y) * (b.x - a.x) / dy : a.x;
}

inline int ToIndex(float f, int size) {
    return static_cast<int>(std::clamp(f, 0.0f, static_cast<float>(size - 1)));
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool Finite(const SDL_Vertex& v) {
    return std::isfinite(v.position.x) && std::isfinite(v.position.y) && std::isfinite(v.tex_coord.x) &&
           std::isfinite(v.tex_coord.y);
}

// A linear attribute over the triangle: value at a pixel centre (x, y) = base + dx·x + dy·y.
struct Plane {
    float base = 0.0f, dx = 0.0f, dy = 0.0f;
    float At(float x, float y) const { return base + dx * x + dy * y; }
};

struct Setup {
    const SDL_FPoint* p[3];
    float invArea;
    Plane Make(float a0, float a1, float a2) const {
        const SDL_FPoint &v0 = *p[0], &v1 = *p[1], &v2 = *p[2];
        Plane out;
        out.dx = ((a1 - a0) * (v2.y - v0.y) - (a2 - a0) * (v1.y - v0.y)) * invArea;
        out.dy = ((a2 - a0) * (v1.x - v0.x) - (a1 - a0) * (v2.x - v0.x)) * invArea;
        out.base = a0 - out.dx * v0.x - out.dy * v0.y;
        return out;
    }
};

// Calls span(row pointer, y centre, first x, end x) for every row of the triangle inside the target.
template <typename SpanFn>
void ForEachSpan(const Target& t, const SDL_Vertex* tri, SpanFn&& span) {
    const SDL_FPoint* s[3] = {&tri[0].position, &tri[1].position, &tri[2].position};
    if (s[1]->y < s[0]->y) std::swap(s[0], s[1]);
    if (s[2]->y < s[1]->y) std::swap(s[1], s[2]);
    if (s[1]->y < s[0]->y) std::swap(s[0], s[1]);
    const SDL_FPoint &top = *s[0], &mid = *s[1], &bot = *s[2];
    const int y0 = std::max(FirstCentreAtOrAfter(top.y, t.h), 0);
    const int y1 = std::min(FirstCentreAtOrAfter(bot.y, t.h), t.h);
    for (int y = y0; y < y1; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        const float xa = EdgeX(top, bot, yc);
        const float xb = yc < mid.y ? EdgeX(top, mid, yc) : EdgeX(mid, bot, yc);
        const int x0 = std::max(FirstCentreAtOrAfter(std::min(xa, xb), t.w), 0);
        const int x1 = std::min(FirstCentreAtOrAfter(std::max(xa, xb), t.w), t.w);
        if (x0 < x1) span(t.pixels + static_cast<ptrdiff_t>(y) * t.pitch, yc, x0, x1);
    }
}

void PaintFlat(const Target& t, const SDL_Vertex* tri) {
    const SDL_Color c = tri[0].color;
    if (c.a == 0) return;
    if (c.a == 255) {
        const uint32_t value = Pack(255, c.r, c.g, c.b);
        ForEachSpan(t, tri, [&](uint32_t* row, float, int x0, int x1) { std::fill(row + x0, row + x1, value); });
        return;
    }
    const uint32_t rgb = Pack(0, c.r, c.g, c.b);
    uint32_t lastDst = 0, lastOut = Over(0, rgb, c.a);
    ForEachSpan(t, tri, [&](uint32_t* row, float, int x0, int x1) {
        for (int x = x0; x < x1; ++x) {
            if (row[x] != lastDst) {
                lastDst = row[x];
                lastOut = Over(lastDst, rgb, c.a);
            }
            row[x] = lastOut;
        }
    });
}

inline uint32_t ToByte(float f) {
    return static_cast<uint32_t>(std::clamp(f, 0.0f, 255.0f) + 0.5f);
}

// 16.16 fixed point, kept well inside 64 bits whatever the coordinates.
inline int64_t ToFixed(float f) {
    return static_cast<int64_t>(std::clamp(f, -1.0e6f, 1.0e6f) * 65536.0f);
}

// Textured with one colour over the triangle (every UI quad): texel steps in fixed point, and a white
// colour skips the modulation.
void PaintTextured(const Target& t, const SDL_Vertex* tri, const Source& tex, const Plane& pu, const Plane& pv) {
    const SDL_Color c = tri[0].color;
    const uint32_t* const texels = tex.pixels;
    const ptrdiff_t pitch = tex.pitch;
    const int64_t maxU = (static_cast<int64_t>(tex.w) << 16) - 1, maxV = (static_cast<int64_t>(tex.h) << 16) - 1;
    const int64_t du = ToFixed(pu.dx), dv = ToFixed(pv.dx);
    const bool white = c.r == 255 && c.g == 255 && c.b == 255;
    const uint32_t mr = c.r, mg = c.g, mb = c.b, ma = c.a;
    // Stretched sprites repeat texels and panels lie over even colour: the last texel's modulated colour
    // and the last blend are kept and reused while they repeat.
    uint32_t lastTexel = 0, rgb = 0, a = 0; // a texel of 0 (clear) gives a = 0
    uint32_t lastDst = 0, lastOut = 0;
    bool haveBlend = false;
    ForEachSpan(t, tri, [&](uint32_t* row, float yc, int x0, int x1) {
        const float xc = static_cast<float>(x0) + 0.5f;
        int64_t u = ToFixed(pu.At(xc, yc)), v = ToFixed(pv.At(xc, yc));
        // Working copies in registers (stores to the row could otherwise alias them).
        uint32_t lt = lastTexel, lrgb = rgb, la = a, ld = lastDst, lo = lastOut;
        bool hb = haveBlend;
        const auto paint = [&](uint32_t texel, uint32_t& px) {
            if (texel != lt) {
                lt = texel;
                hb = false;
                la = texel >> 24;
                if (ma != 255) la = Div255(la * ma);
                lrgb = texel & 0xFFFFFFu;
                if (!white)
                    lrgb = Pack(0, Div255(((texel >> 16) & 255) * mr), Div255(((texel >> 8) & 255) * mg),
                                Div255((texel & 255) * mb));
            }
            if (la == 0) return;
            if (la == 255) {
                px = lrgb | 0xFF000000u;
                return;
            }
            if (!hb || px != ld) {
                ld = px;
                lo = Over(px, lrgb, la);
                hb = true;
            }
            px = lo;
        };
        const int64_t uLast = u + du * (x1 - 1 - x0);
        if (dv == 0 && v >= 0 && v <= maxV && std::min(u, uLast) >= 0 && std::max(u, uLast) <= maxU) {
            // One texel row and every step inside it (upright quads): no clamping per pixel.
            const uint32_t* texRow = texels + (v >> 16) * pitch;
            for (int x = x0; x < x1; ++x, u += du)
                paint(texRow[u >> 16], row[x]);
        } else {
            for (int x = x0; x < x1; ++x, u += du, v += dv)
                paint(texels[(std::clamp<int64_t>(v, 0, maxV) >> 16) * pitch +
                             (std::clamp<int64_t>(u, 0, maxU) >> 16)],
                      row[x]);
        }
        lastTexel = lt, rgb = lrgb, a = la, lastDst = ld, lastOut = lo, haveBlend = hb;
    });
}

// Textured and/or with colours that vary over the triangle: attributes interpolated per pixel.
void PaintGeneral(const Target& t, const SDL_Vertex* tri, const Source* tex, const Setup& setup) {
    const bool flat = SameColor(tri[0].color, tri[1].color) && SameColor(tri[0].color, tri[2].color);
    const auto channel = [&](auto pick) {
        return setup.Make(static_cast<float>(pick(tri[0].color)), static_cast<float>(pick(tri[1].color)),
                          static_cast<float>(pick(tri[2].color)));
    };
    const Plane pr = channel([](const SDL_Color& c) { return c.r; });
    const Plane pg = channel([](const SDL_Color& c) { return c.g; });
    const Plane pb = channel([](const SDL_Color& c) { return c.b; });
    const Plane pa = channel([](const SDL_Color& c) { return c.a; });
    Plane pu, pv;
    if (tex) {
        const float w = static_cast<float>(tex->w), h = static_cast<float>(tex->h);
        pu = setup.Make(tri[0].tex_coord.x * w, tri[1].tex_coord.x * w, tri[2].tex_coord.x * w);
        pv = setup.Make(tri[0].tex_coord.y * h, tri[1].tex_coord.y * h, tri[2].tex_coord.y * h);
    }
    const SDL_Color fc = tri[0].color;
    if (flat && fc.a == 0) return;
    if (tex && flat) {
        PaintTextured(t, tri, *tex, pu, pv);
        return;
    }
    ForEachSpan(t, tri, [&](uint32_t* row, float yc, int x0, int x1) {
        const float xc = static_cast<float>(x0) + 0.5f;
        float u = pu.At(xc, yc), v = pv.At(xc, yc);
        float r = pr.At(xc, yc), g = pg.At(xc, yc), b = pb.At(xc, yc), a = pa.At(xc, yc);
        for (int x = x0; x < x1; ++x) {
            uint32_t mr = fc.r, mg = fc.g, mb = fc.b, ma = fc.a;
            if (!flat) {
                mr = ToByte(r), mg = ToByte(g), mb = ToByte(b), ma = ToByte(a);
                r += pr.dx, g += pg.dx, b += pb.dx, a += pa.dx;
            }
            uint32_t sr = mr, sg = mg, sb = mb, sa = ma;
            if (tex) {
                const uint32_t texel = tex->pixels[static_cast<ptrdiff_t>(ToIndex(v, tex->h)) * tex->pitch +
                                                   ToIndex(u, tex->w)];
                u += pu.dx, v += pv.dx;
                sa = Div255((texel >> 24) * ma);
                if (sa == 0) continue;
                sr = Div255(((texel >> 16) & 255) * mr);
                sg = Div255(((texel >> 8) & 255) * mg);
                sb = Div255((texel & 255) * mb);
            }
            if (sa == 0) continue;
            row[x] = sa == 255 ? Pack(255, sr, sg, sb) : Over(row[x], Pack(0, sr, sg, sb), sa);
        }
    });
}

void PaintTriangle(const Target& t, const SDL_Vertex* tri, const Source* tex) {
    if (!Finite(tri[0]) || !Finite(tri[1]) || !Finite(tri[2])) return;
    Setup setup{{&tri[0].position, &tri[1].position, &tri[2].position}, 0.0f};
    const SDL_FPoint &a = tri[0].position, &b = tri[1].position, &c = tri[2].position;
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (!(std::abs(area) > 1e-6f)) return; // no pixel centre can be inside a degenerate triangle
    setup.invArea = 1.0f / area;
    const bool flat = SameColor(tri[0].color, tri[1].color) && SameColor(tri[0].color, tri[2].color);
    if (!tex && flat)
        PaintFlat(t, tri);
    else
        PaintGeneral(t, tri, tex, setup);
}

bool SourceOf(const Texture& texture, Source& out) {
    const SDL_Surface& s = texture.Surface();
    if (!s.format || s.format->format != SDL_PIXELFORMAT_ARGB8888 || !s.pixels || s.w <= 0 || s.h <= 0)
        return false;
    out = Source{static_cast<const uint32_t*>(s.pixels), s.pitch / 4, s.w, s.h};
    return true;
}

} // namespace

bool SoftwareRasterizer::Draw(const DrawList& frame, SDL_Surface& target) {
    if (!target.format || target.format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    const bool locked = SDL_MUSTLOCK(&target);
    if (locked && SDL_LockSurface(&target) != 0) return false;
    const Target t{static_cast<uint32_t*>(target.pixels), target.pitch / 4, target.w, target.h};
    const Color& bg = frame.Background();
    const uint32_t clear = Pack(255, bg.R8(), bg.G8(), bg.B8());
    for (int y = 0; y < t.h; ++y)
        std::fill_n(t.pixels + static_cast<ptrdiff_t>(y) * t.pitch, t.w, clear);
    const SDL_Vertex* vertices = frame.Vertices().data();
    for (const auto& batch : frame.Batches()) {
        Source source{};
        if (batch.texture && !SourceOf(*batch.texture, source)) continue;
        const Source* tex = batch.texture ? &source : nullptr;
        const int end = std::min(batch.firstIndex + batch.indexCount, static_cast<int>(frame.Vertices().size()));
        for (int i = batch.firstIndex; i + 3 <= end; i += 3)
            PaintTriangle(t, vertices + i, tex);
    }

    if (locked) SDL_UnlockSurface(&target);
    return true;
}

SDL_Surface* SoftwareRasterizer::RenderToSurface(const DrawList& frame, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    if (!Draw(frame, *surface)) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

} // namespace engine
