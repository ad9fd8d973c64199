#include "engine/platform/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// Eight pixels at a time where the processor has AVX2, chosen when the program runs.
#if defined(__SSE2__) && defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define VANTOR_AVX2_SPANS 1
#include <immintrin.h>
#else
#define VANTOR_AVX2_SPANS 0
#endif

namespace engine {
namespace {

// Pixel coordinates in 16.16 fixed point must fit an int.
constexpr int kMaxSide = 16384;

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

// One texel modulated by the tint and blended over `d`, as SDL's geometry does it.
inline uint32_t BlendTexel(uint32_t d, uint32_t texel, const SDL_Color& tint) {
    const uint32_t a = Div255((texel >> 24) * tint.a);
    if (a == 0) return d;
    const uint32_t rgb = Pack(0, Div255(((texel >> 16) & 255) * tint.r),
                              Div255(((texel >> 8) & 255) * tint.g), Div255((texel & 255) * tint.b));
    return a == 255 ? rgb | 0xFF000000u : Over(d, rgb, a);
}

#if defined(__SSE2__)
// Four pixels' channels as 16-bit lanes (two registers of two pixels): every product of two bytes fits, and
// (x + 128 + ((x + 128) >> 8)) >> 8 is the same rounded x / 255 as Over's. Opacity 0 gives back the
// destination and 255 the source exactly, so no pixel needs a branch.
struct Wide {
    __m128i zero = _mm_setzero_si128();
    __m128i c128 = _mm_set1_epi16(128);
    __m128i c255 = _mm_set1_epi16(255);
    __m128i c257 = _mm_set1_epi16(257);
    __m128i alpha255 = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    __m128i rgbLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);

    static __m128i Round255(__m128i t) { // t already holds the +128
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    }
    static __m128i AlphaOf(__m128i px) {
        return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    }
    // src·a + dst·(255−a) for two pixels; src's alpha lane must be 255 (Over's alpha rule).
    __m128i Mix(__m128i src, __m128i a, __m128i dst) const {
        const __m128i t =
            _mm_add_epi16(_mm_mullo_epi16(src, a), _mm_mullo_epi16(dst, _mm_sub_epi16(c255, a)));
        return Round255(_mm_add_epi16(t, c128));
    }
    // Texels × tint / 255, rounded as Div255.
    __m128i Modulate(__m128i texels, __m128i tint) const {
        return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(texels, tint), c128), c257);
    }
    __m128i BlendTexels(__m128i dst, __m128i texels, __m128i tint) const {
        const __m128i slo = Modulate(_mm_unpacklo_epi8(texels, zero), tint);
        const __m128i shi = Modulate(_mm_unpackhi_epi8(texels, zero), tint);
        const __m128i lo = Mix(_mm_or_si128(_mm_and_si128(slo, rgbLanes), alpha255), AlphaOf(slo),
                               _mm_unpacklo_epi8(dst, zero));
        const __m128i hi = Mix(_mm_or_si128(_mm_and_si128(shi, rgbLanes), alpha255), AlphaOf(shi),
                               _mm_unpackhi_epi8(dst, zero));
        return _mm_packus_epi16(lo, hi);
    }
};
#endif

#if VANTOR_AVX2_SPANS
bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

// The AVX2 twins of the four-pixel loops below: the same lanes and the same rounding, twice as wide. Each
// blends whole groups of eight from the start of the span and returns how many pixels it did.
__attribute__((target("avx2"))) inline __m256i Round255x8(__m256i t) {
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

__attribute__((target("avx2"))) int BlendColorEights(uint32_t* row, int count, uint32_t rgb, uint32_t alpha,
                                                     uint32_t firstOut) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i a = _mm256_set1_epi16(static_cast<short>(alpha));
    const __m256i src = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(rgb | 0xFF000000u)), zero);
    const __m256i base = _mm256_add_epi16(_mm256_mullo_epi16(src, a), _mm256_set1_epi16(128));
    const __m256i ia = _mm256_sub_epi16(_mm256_set1_epi16(255), a);
    const __m256i lastLane = _mm256_set1_epi32(7);
    __m256i lastDst = _mm256_set1_epi32(static_cast<int>(row[0]));
    __m256i lastOut = _mm256_set1_epi32(static_cast<int>(firstOut));
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x));
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(d, lastDst)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x), lastOut);
            continue;
        }
        const __m256i lo =
            Round255x8(_mm256_add_epi16(base, _mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), ia)));
        const __m256i hi =
            Round255x8(_mm256_add_epi16(base, _mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), ia)));
        const __m256i out = _mm256_packus_epi16(lo, hi);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x), out);
        lastDst = _mm256_permutevar8x32_epi32(d, lastLane);
        lastOut = _mm256_permutevar8x32_epi32(out, lastLane);
    }
    return x;
}

// Four texels (16-bit lanes) modulated by the tint and blended over four destination pixels.
__attribute__((target("avx2"))) inline __m256i BlendTexels16(__m256i texels, __m256i dst, __m256i tint) {
    const __m256i c128 = _mm256_set1_epi16(128), c255 = _mm256_set1_epi16(255), c257 = _mm256_set1_epi16(257);
    const __m256i alpha255 = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
    const __m256i rgbLanes = _mm256_set_epi16(0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1);
    const __m256i m = _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(texels, tint), c128), c257);
    const __m256i ma =
        _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(m, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m256i src = _mm256_or_si256(_mm256_and_si256(m, rgbLanes), alpha255);
    const __m256i t =
        _mm256_add_epi16(_mm256_mullo_epi16(src, ma), _mm256_mullo_epi16(dst, _mm256_sub_epi16(c255, ma)));
    return Round255x8(_mm256_add_epi16(t, c128));
}

__attribute__((target("avx2"))) int BlendTexelEights(uint32_t* row, const uint32_t* texels, int count,
                                                     SDL_Color tint) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i mod = _mm256_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b,
                                         tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
    const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    const __m256i alphaBits = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + x));
        const __m256i alpha = _mm256_and_si256(s, alphaBits);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, zero)) == -1) continue;
        if (plain && _mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, alphaBits)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x), s);
            continue;
        }
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x));
        const __m256i lo = BlendTexels16(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), mod);
        const __m256i hi = BlendTexels16(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), mod);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x), _mm256_packus_epi16(lo, hi));
    }
    return x;
}
#endif

// The first pixel column (or row) whose centre is at or past `edge`, within 0..limit: ceil(edge - 0.5) in
// 16.16 fixed point. Clamped first, so wild coordinates cannot overflow the conversion (anything left of 0
// starts at 0, anything past limit + 0.5 at limit); truncating a value in (-1, 0] towards zero still gives
// the right ceiling.
inline int FirstCentreAtOrAfter(double edge, int limit) {
    const double c = std::clamp(edge, 0.0, static_cast<double>(limit) + 0.5);
    return (static_cast<int>(c * 65536.0 - 32768.0) + 65535) >> 16;
}

// An edge walked down the rows it covers, from its upper end: its x at each row centre, stepped by the
// slope. Doubles keep the shape of triangles with wild corners. Two triangles sharing an edge walk it from
// the same end, from the same first row, in the same steps, so they agree on every row: no gap and no
// pixel painted twice.
struct EdgeWalk {
    double x = 0.0, step = 0.0;
    EdgeWalk() = default;
    EdgeWalk(const SDL_FPoint& upper, const SDL_FPoint& lower, int firstRow) {
        const double dy = static_cast<double>(lower.y) - upper.y;
        step = dy > 0.0 ? (static_cast<double>(lower.x) - upper.x) / dy : 0.0;
        x = upper.x + (firstRow + 0.5 - upper.y) * step;
    }
};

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

// What is painted in one go: a triangle, or two triangles of one colour and one texture mapping that together
// make a convex quad (its corners in order around it): half the rows to walk for every face and panel.
struct Shape {
    const SDL_Vertex* corner[4];
    int count; // 3 or 4
};

// Calls span(row pointer, y centre, first x, end x) for every row of the convex shape inside the target.
// From the top corner, one chain of edges runs down the left side to the bottom corner and the other down
// the right; which is which follows from the winding.
template <typename SpanFn> void ForEachSpan(const Target& t, const Shape& shape, SpanFn&& span) {
    const int n = shape.count;
    const SDL_FPoint* p[4] = {};
    int top = 0, bottom = 0;
    double area2 = 0.0;
    for (int i = 0; i < n; ++i) {
        p[i] = &shape.corner[i]->position;
        if (p[i]->y < p[top]->y) top = i;
        if (p[i]->y > p[bottom]->y) bottom = i;
    }
    for (int i = 0; i < n; ++i) {
        const SDL_FPoint &u = *p[i], &v = *p[(i + 1) % n];
        area2 += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
    }
    const int y0 = FirstCentreAtOrAfter(p[top]->y, t.h);
    const int y1 = FirstCentreAtOrAfter(p[bottom]->y, t.h);
    if (y0 >= y1) return;
    struct Chain {
        int at, step, endRow;
        EdgeWalk edge;
    };
    // On screen (y down), corners turning clockwise have a positive area: forward from the top is the right.
    const int forward = 1, backward = n - 1;
    Chain left{top, area2 > 0.0 ? backward : forward, 0, {}};
    Chain right{top, area2 > 0.0 ? forward : backward, 0, {}};
    // Moves a chain onto the edge that covers row y, walked from its own first row (which is y).
    const auto enter = [&](Chain& c, int y) {
        for (;;) {
            const int next = (c.at + c.step) % n;
            c.endRow = FirstCentreAtOrAfter(p[next]->y, t.h);
            if (c.endRow > y || next == bottom) {
                c.edge = EdgeWalk(*p[c.at], *p[next], y);
                return;
            }
            c.at = next;
        }
    };
    enter(left, y0);
    enter(right, y0);
    uint32_t* row = t.pixels + static_cast<ptrdiff_t>(y0) * t.pitch;
    for (int y = y0;;) {
        const int stop = std::min({left.endRow, right.endRow, y1});
        if (stop <= y) return;
        for (; y < stop; ++y, row += t.pitch) {
            const int x0 = FirstCentreAtOrAfter(left.edge.x, t.w);
            const int x1 = FirstCentreAtOrAfter(right.edge.x, t.w);
            if (x0 < x1) span(row, static_cast<float>(y) + 0.5f, x0, x1);
            left.edge.x += left.edge.step;
            right.edge.x += right.edge.step;
        }
        if (y >= y1) return;
        if (y >= left.endRow) enter(left, y);
        if (y >= right.endRow) enter(right, y);
    }
}

// Fills `count` pixels with one value; short runs (most board faces) as a few overlapping stores.
inline void FillSpan(uint32_t* row, int count, uint32_t value) {
#if defined(__SSE2__)
    if (count >= 4) {
        const __m128i v = _mm_set1_epi32(static_cast<int>(value));
        int x = 0;
        for (; x + 4 <= count; x += 4)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), v);
        if (x < count) _mm_storeu_si128(reinterpret_cast<__m128i*>(row + count - 4), v);
        return;
    }
#endif
    for (int x = 0; x < count; ++x)
        row[x] = value;
}

void PaintFlat(const Target& t, const Shape& shape) {
    const SDL_Color c = shape.corner[0]->color;
    if (c.a == 0) return;
    if (c.a == 255) {
        const uint32_t value = Pack(255, c.r, c.g, c.b);
        ForEachSpan(t, shape,
                    [&](uint32_t* row, float, int x0, int x1) { FillSpan(row + x0, x1 - x0, value); });
        return;
    }
    const uint32_t rgb = Pack(0, c.r, c.g, c.b);
    ForEachSpan(t, shape, [&](uint32_t* row, float, int x0, int x1) {
        SoftwareRasterizer::BlendColorSpan(row + x0, x1 - x0, rgb, c.a);
    });
}

inline uint32_t ToByte(float f) {
    return static_cast<uint32_t>(std::clamp(f, 0.0f, 255.0f) + 0.5f);
}

// 16.16 fixed point, kept well inside 64 bits whatever the coordinates.
inline int64_t ToFixed(float f) {
    return static_cast<int64_t>(std::clamp(f, -1.0e6f, 1.0e6f) * 65536.0f);
}

// `count` pixels of one texel: modulated once, then filled or blended as one colour (the same bytes as
// BlendTexel on each).
void BlendRun(uint32_t* row, int count, uint32_t texel, const SDL_Color& tint) {
    const uint32_t a = Div255((texel >> 24) * tint.a);
    if (a == 0) return;
    const uint32_t rgb = Pack(0, Div255(((texel >> 16) & 255) * tint.r),
                              Div255(((texel >> 8) & 255) * tint.g), Div255((texel & 255) * tint.b));
    if (a == 255)
        FillSpan(row, count, rgb | 0xFF000000u);
    else
        SoftwareRasterizer::BlendColorSpan(row, count, rgb, a);
}

// Textured with one colour over the triangle (every UI quad): texel steps in fixed point; a row's texels are
// gathered into a small buffer and blended in one go.
void PaintTextured(const Target& t, const Shape& shape, const Source& tex, const Plane& pu, const Plane& pv) {
    const SDL_Color c = shape.corner[0]->color;
    const uint32_t* const texels = tex.pixels;
    const ptrdiff_t pitch = tex.pitch;
    const int64_t maxU = (static_cast<int64_t>(tex.w) << 16) - 1,
                  maxV = (static_cast<int64_t>(tex.h) << 16) - 1;
    const int64_t du = ToFixed(pu.dx), dv = ToFixed(pv.dx);
    constexpr int kChunk = 128;
    constexpr int64_t kStretched = 65536 / 4; // a texel covers four pixels or more
    uint32_t gathered[kChunk];
    ForEachSpan(t, shape, [&](uint32_t* row, float yc, int x0, int x1) {
        const float xc = static_cast<float>(x0) + 0.5f;
        int64_t u = ToFixed(pu.At(xc, yc)), v = ToFixed(pv.At(xc, yc));
        const int64_t uLast = u + du * (x1 - 1 - x0);
        // One texel row and every step inside it (upright quads): no clamping per pixel.
        const bool inside =
            dv == 0 && v >= 0 && v <= maxV && std::min(u, uLast) >= 0 && std::max(u, uLast) <= maxU;
        const uint32_t* texRow = texels + (std::clamp<int64_t>(v, 0, maxV) >> 16) * pitch;
        int x = x0;
        if (inside && std::abs(du) <= kStretched) {
            // Texels stretched over runs of pixels (a sliced panel's middle): each run is one colour, and
            // neighbouring texels of the same colour make one run.
            const int64_t lastTexel = uLast >> 16;
            while (x < x1) {
                const int64_t texel = u >> 16;
                const uint32_t value = texRow[texel];
                int64_t end = texel;
                int run = x1 - x;
                if (du > 0) {
                    while (end < lastTexel && texRow[end + 1] == value)
                        ++end;
                    run = static_cast<int>(std::min<int64_t>(run, (((end + 1) << 16) - u + du - 1) / du));
                }
                if (du < 0) {
                    while (end > lastTexel && texRow[end - 1] == value)
                        --end;
                    run = static_cast<int>(std::min<int64_t>(run, (u - (end << 16)) / -du + 1));
                }
                BlendRun(row + x, run, value, c);
                x += run;
                u += du * run;
            }
            return;
        }
        if (inside && du == 65536) {
            // Texel for pixel (glyphs, icons drawn at their own size): the row itself is the source.
            SoftwareRasterizer::BlendTexelSpan(row + x, texRow + (u >> 16), x1 - x, c);
            return;
        }
        for (; x < x1; x += kChunk) {
            const int n = std::min(kChunk, x1 - x);
            if (inside) {
                for (int i = 0; i < n; ++i, u += du)
                    gathered[i] = texRow[u >> 16];
            } else {
                for (int i = 0; i < n; ++i, u += du, v += dv)
                    gathered[i] = texels[(std::clamp<int64_t>(v, 0, maxV) >> 16) * pitch +
                                         (std::clamp<int64_t>(u, 0, maxU) >> 16)];
            }
            SoftwareRasterizer::BlendTexelSpan(row + x, gathered, n, c);
        }
    });
}

// Textured and/or with colours that vary over the triangle: attributes interpolated per pixel.
void PaintGeneral(const Target& t, const Shape& shape, const Source* tex, const Setup& setup) {
    const bool flat = SameColor(shape.corner[0]->color, shape.corner[1]->color) &&
                      SameColor(shape.corner[0]->color, shape.corner[2]->color);
    const auto channel = [&](auto pick) {
        return setup.Make(static_cast<float>(pick(shape.corner[0]->color)),
                          static_cast<float>(pick(shape.corner[1]->color)),
                          static_cast<float>(pick(shape.corner[2]->color)));
    };
    const Plane pr = channel([](const SDL_Color& c) { return c.r; });
    const Plane pg = channel([](const SDL_Color& c) { return c.g; });
    const Plane pb = channel([](const SDL_Color& c) { return c.b; });
    const Plane pa = channel([](const SDL_Color& c) { return c.a; });
    Plane pu, pv;
    if (tex) {
        const float w = static_cast<float>(tex->w), h = static_cast<float>(tex->h);
        pu = setup.Make(shape.corner[0]->tex_coord.x * w, shape.corner[1]->tex_coord.x * w,
                        shape.corner[2]->tex_coord.x * w);
        pv = setup.Make(shape.corner[0]->tex_coord.y * h, shape.corner[1]->tex_coord.y * h,
                        shape.corner[2]->tex_coord.y * h);
    }
    const SDL_Color fc = shape.corner[0]->color;
    if (flat && fc.a == 0) return;
    if (tex && flat) {
        PaintTextured(t, shape, *tex, pu, pv);
        return;
    }
    ForEachSpan(t, shape, [&](uint32_t* row, float yc, int x0, int x1) {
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
                const uint32_t texel =
                    tex->pixels[static_cast<ptrdiff_t>(ToIndex(v, tex->h)) * tex->pitch + ToIndex(u, tex->w)];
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

void PaintShape(const Target& t, const Shape& shape, const Source* tex) {
    for (int i = 0; i < shape.count; ++i)
        if (!Finite(*shape.corner[i])) return;
    const SDL_FPoint &a = shape.corner[0]->position, &b = shape.corner[1]->position,
                     &c = shape.corner[2]->position;
    Setup setup{{&a, &b, &c}, 0.0f};
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (!(std::abs(area) > 1e-6f)) return; // no pixel centre can be inside a degenerate triangle
    setup.invArea = 1.0f / area;
    const bool flat = SameColor(shape.corner[0]->color, shape.corner[1]->color) &&
                      SameColor(shape.corner[0]->color, shape.corner[2]->color);
    if (!tex && flat)
        PaintFlat(t, shape);
    else
        PaintGeneral(t, shape, tex, setup);
}

inline bool SamePoint(const SDL_FPoint& a, const SDL_FPoint& b) {
    return a.x == b.x && a.y == b.y;
}

inline double Cross(const SDL_FPoint& o, const SDL_FPoint& a, const SDL_FPoint& b) {
    return (static_cast<double>(a.x) - o.x) * (static_cast<double>(b.y) - o.y) -
           (static_cast<double>(a.y) - o.y) * (static_cast<double>(b.x) - o.x);
}

// `tri` and the triangle after it are the two halves of one quad, as meshes and the UI lay quads out:
// (a, b, c) then (a, c, d), one colour, the shared corners alike, the four corners convex, and (textured)
// the texture mapped evenly over both halves, so that the quad paints what the two triangles would.
bool FormsQuad(const SDL_Vertex* tri, const Source* tex) {
    const SDL_Vertex &a = tri[0], &b = tri[1], &c = tri[2], &a2 = tri[3], &c2 = tri[4], &d = tri[5];
    if (!SamePoint(a2.position, a.position) || !SamePoint(c2.position, c.position)) return false;
    const SDL_Color& k = a.color;
    if (!SameColor(b.color, k) || !SameColor(c.color, k) || !SameColor(a2.color, k) ||
        !SameColor(c2.color, k) || !SameColor(d.color, k))
        return false;
    // A wild fourth corner must not take the sound first half down with it.
    if (!std::isfinite(d.position.x) || !std::isfinite(d.position.y)) return false;
    const SDL_FPoint* q[4] = {&a.position, &b.position, &c.position, &d.position};
    const double first = Cross(*q[0], *q[1], *q[2]);
    for (int i = 1; i < 4; ++i) {
        const double turn = Cross(*q[i], *q[(i + 1) % 4], *q[(i + 2) % 4]);
        if (!(turn * first > 0.0)) return false; // every corner turns the same way (and none is flat)
    }
    if (!tex) return true;
    if (!SamePoint(a2.tex_coord, a.tex_coord) || !SamePoint(c2.tex_coord, c.tex_coord)) return false;
    // d in the frame of (a, b, c), and where that frame puts d's texture coordinates.
    const double ex = static_cast<double>(b.position.x) - a.position.x,
                 ey = static_cast<double>(b.position.y) - a.position.y;
    const double fx = static_cast<double>(c.position.x) - a.position.x,
                 fy = static_cast<double>(c.position.y) - a.position.y;
    const double gx = static_cast<double>(d.position.x) - a.position.x,
                 gy = static_cast<double>(d.position.y) - a.position.y;
    const double det = ex * fy - ey * fx;
    const double s = (gx * fy - gy * fx) / det, r = (ex * gy - ey * gx) / det;
    const auto predicted = [&](float SDL_FPoint::*axis) {
        return a.tex_coord.*axis + s * (b.tex_coord.*axis - a.tex_coord.*axis) +
               r * (c.tex_coord.*axis - a.tex_coord.*axis);
    };
    // Within a thousandth of a texel.
    return std::abs(predicted(&SDL_FPoint::x) - d.tex_coord.x) * tex->w < 1e-3 &&
           std::abs(predicted(&SDL_FPoint::y) - d.tex_coord.y) * tex->h < 1e-3;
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
    if (target.w <= 0 || target.h <= 0 || target.w > kMaxSide || target.h > kMaxSide) return false;
    const bool locked = SDL_MUSTLOCK(&target);
    if (locked && SDL_LockSurface(&target) != 0) return false;
    const Target t{static_cast<uint32_t*>(target.pixels), target.pitch / 4, target.w, target.h};
    const Color& bg = frame.Background();
    const uint32_t clear = Pack(255, bg.R8(), bg.G8(), bg.B8());
    if (t.pitch == t.w)
        FillSpan(t.pixels, t.w * t.h, clear);
    else
        for (int y = 0; y < t.h; ++y)
            FillSpan(t.pixels + static_cast<ptrdiff_t>(y) * t.pitch, t.w, clear);
    const SDL_Vertex* vertices = frame.Vertices().data();
    for (const auto& batch : frame.Batches()) {
        Source source{};
        if (batch.texture && !SourceOf(*batch.texture, source)) continue;
        const Source* tex = batch.texture ? &source : nullptr;
        const int end =
            std::min(batch.firstIndex + batch.indexCount, static_cast<int>(frame.Vertices().size()));
        for (int i = batch.firstIndex; i + 3 <= end;) {
            const SDL_Vertex* tri = vertices + i;
            if (i + 6 <= end && FormsQuad(tri, tex)) {
                PaintShape(t, Shape{{tri, tri + 1, tri + 2, tri + 5}, 4}, tex);
                i += 6;
            } else {
                PaintShape(t, Shape{{tri, tri + 1, tri + 2, nullptr}, 3}, tex);
                i += 3;
            }
        }
    }

    if (locked) SDL_UnlockSurface(&target);
    return true;
}

void SoftwareRasterizer::BlendColorSpan(uint32_t* row, int count, uint32_t rgb, uint32_t alpha, Lanes lanes) {
    if (count <= 0 || alpha == 0) return;
    rgb &= 0xFFFFFFu;
    alpha = std::min<uint32_t>(alpha, 255);
    int x = 0;
#if VANTOR_AVX2_SPANS
    if (lanes == Lanes::Widest && count >= 8 && HasAvx2())
        x = BlendColorEights(row, count, rgb, alpha, Over(row[0], rgb, alpha));
#endif
#if defined(__SSE2__)
    if (lanes != Lanes::One && count - x >= 4) {
        const Wide w;
        const __m128i a = _mm_set1_epi16(static_cast<short>(alpha));
        const __m128i src = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(rgb | 0xFF000000u)), w.zero);
        // src·a + 128 is the same for every pixel; only dst·(255−a) is left per pixel.
        const __m128i base = _mm_add_epi16(_mm_mullo_epi16(src, a), w.c128);
        const __m128i ia = _mm_sub_epi16(w.c255, a);
        // Panels mostly lie over even colour: four pixels equal to the last blended one take its result.
        __m128i lastDst = _mm_set1_epi32(static_cast<int>(row[x]));
        __m128i lastOut = _mm_set1_epi32(static_cast<int>(Over(row[x], rgb, alpha)));
        for (; x + 4 <= count; x += 4) {
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(d, lastDst)) == 0xFFFF) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), lastOut);
                continue;
            }
            const __m128i lo =
                Wide::Round255(_mm_add_epi16(base, _mm_mullo_epi16(_mm_unpacklo_epi8(d, w.zero), ia)));
            const __m128i hi =
                Wide::Round255(_mm_add_epi16(base, _mm_mullo_epi16(_mm_unpackhi_epi8(d, w.zero), ia)));
            const __m128i out = _mm_packus_epi16(lo, hi);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), out);
            lastDst = _mm_shuffle_epi32(d, _MM_SHUFFLE(3, 3, 3, 3));
            lastOut = _mm_shuffle_epi32(out, _MM_SHUFFLE(3, 3, 3, 3));
        }
    }
#else
    (void)lanes;
#endif
    // The last blend is reused while the destination repeats.
    if (x == count) return;
    uint32_t lastDst = row[x], lastOut = Over(lastDst, rgb, alpha);
    for (; x < count; ++x) {
        if (row[x] != lastDst) {
            lastDst = row[x];
            lastOut = Over(lastDst, rgb, alpha);
        }
        row[x] = lastOut;
    }
}

void SoftwareRasterizer::BlendTexelSpan(uint32_t* row, const uint32_t* texels, int count, SDL_Color tint,
                                        Lanes lanes) {
    int x = 0;
#if VANTOR_AVX2_SPANS
    if (lanes == Lanes::Widest && count >= 8 && HasAvx2()) x = BlendTexelEights(row, texels, count, tint);
#endif
#if defined(__SSE2__)
    if (lanes != Lanes::One && count - x >= 4) {
        const Wide w;
        const __m128i mod = _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
        const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
        const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        for (; x + 4 <= count; x += 4) {
            const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + x));
            // Four clear texels leave the row as it is; four opaque ones under a plain tint are copied.
            const __m128i alpha = _mm_and_si128(s, alphaBits);
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, w.zero)) == 0xFFFF) continue;
            if (plain && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaBits)) == 0xFFFF) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), s);
                continue;
            }
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), w.BlendTexels(d, s, mod));
        }
    }
#else
    (void)lanes;
#endif
    for (; x < count; ++x)
        row[x] = BlendTexel(row[x], texels[x], tint);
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
