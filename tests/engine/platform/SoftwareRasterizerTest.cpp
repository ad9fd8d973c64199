// Our rasteriser against SDL's software renderer on the same frames, and its edge rules on hand-made ones.

#include "engine/platform/SoftwareRasterizer.h"
#include "engine/platform/SdlDrawer.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprites.h"
#include "engine/testing/Harness.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

namespace {

using engine::Color;
using engine::DrawList;
using engine::GameObject;
using engine::MakeVertex;
using engine::SdlDrawer;
using engine::SoftwareRasterizer;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

int Diff(const SDL_Color& a, const SDL_Color& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Share of sample points (a grid of `step` pixels) where the two pictures differ by more than `tolerance`.
double MismatchShare(const SDL_Surface& a, const SDL_Surface& b, int step, int tolerance) {
    int samples = 0, bad = 0;
    for (int y = step / 2; y < a.h; y += step)
        for (int x = step / 2; x < a.w; x += step) {
            ++samples;
            if (Diff(SdlDrawer::PixelAt(a, x, y), SdlDrawer::PixelAt(b, x, y)) > tolerance) ++bad;
        }
    return samples ? static_cast<double>(bad) / samples : 1.0;
}

// A board of stacks under a camera, a translucent sliced panel, a filled radial image, an icon and a label:
// opaque, blended and textured triangles of every kind the game sends.
void BuildScene() {
    GameObject& camGo = GameObject::Create("Main Camera");
    camGo.SetTag("MainCamera");
    auto& camera = camGo.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(4.0f);
    camera.SetBackgroundColor(Color::FromBytes(20, 20, 40));
    camGo.GetTransform().SetPosition({1.0f, 10.0f, -5.0f});
    camGo.GetTransform().SetEulerAngles({60.0f, 0.0f, 0.0f});
    const Color colors[] = {Color::Red(), Color::Green(), Color::Blue(), Color::FromBytes(240, 200, 60)};
    const auto prism = engine::Mesh::HexPrism(0.45f, 0.2f);
    for (int cell = 0; cell < 4; ++cell) {
        GameObject& base = GameObject::Create("Cell");
        base.GetTransform().SetPosition({0.9f * static_cast<float>(cell % 2), 0.0f, 0.8f * (cell / 2)});
        auto& plate = base.AddComponent<engine::MeshRenderer>();
        plate.SetMesh(engine::Mesh::HexPlate(0.5f, 0.1f));
        plate.SetSharedMaterial(engine::Material::Create("Cell", Color::FromBytes(60, 64, 90)));
        for (int i = 0; i < 3 + cell; ++i) {
            GameObject& tile = GameObject::Create("Tile", &base.GetTransform());
            tile.GetTransform().SetLocalPosition({0.0f, 0.2f * static_cast<float>(i), 0.0f});
            auto& r = tile.AddComponent<engine::MeshRenderer>();
            r.SetMesh(prism);
            r.SetSharedMaterial(engine::Material::Create("Tile", colors[(cell + i) % 4]));
        }
    }
    GameObject& canvasGo = GameObject::Create("Canvas");
    canvasGo.AddComponent<engine::Canvas>();
    auto element = [&](const char* name, glm::vec2 size, glm::vec2 pos) -> GameObject& {
        GameObject& go = GameObject::Create(name, &canvasGo.GetTransform());
        auto& rt = go.AddComponent<engine::RectTransform>();
        rt.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(pos);
        return go;
    };
    auto& panel = element("Panel", {900, 300}, {0, 250}).AddComponent<engine::Image>();
    panel.SetSprite(engine::Sprites::Get("RoundedRect"));
    panel.SetType(engine::ImageType::Sliced);
    panel.SetColor(Color::FromBytes(250, 210, 40, 200));
    auto& timer = element("Timer", {300, 300}, {-250, 1400}).AddComponent<engine::Image>();
    timer.SetSprite(engine::Sprites::Get("Circle"));
    timer.SetType(engine::ImageType::Filled);
    timer.SetFillAmount(0.7f);
    auto& icon = element("Icon", {160, 160}, {-300, 250}).AddComponent<engine::Image>();
    icon.SetSprite(engine::Sprites::Get("icon/circle"));
    icon.SetColor(Color::FromBytes(230, 60, 200));
    auto& text = element("Label", {500, 120}, {100, 250}).AddComponent<engine::Label>();
    text.SetText("<b>Score</b> 120");
    text.SetFontSize(90);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
}

TEST(SoftwareRasterizerTest, PaintsTheSameFrameAsSdlsRenderer) {
    engine::testing::Harness h;
    engine::Screen::SetSize(540, 960);
    BuildScene();
    h.Step(2);
    const DrawList& frame = engine::RenderSystem::LastFrame();
    ASSERT_GT(frame.TriangleCount(), 100);
    SurfacePtr ours(SoftwareRasterizer::RenderToSurface(frame, 540, 960));
    SurfacePtr sdl(SdlDrawer::RenderToSurface(frame, 540, 960));
    ASSERT_TRUE(ours && sdl);
    // Sample points on edges may fall either side of a line and texel rounding differs by a step: a few
    // points may differ, not whole faces or panels.
    EXPECT_LT(MismatchShare(*ours, *sdl, 3, 24), 0.02);
    EXPECT_LT(MismatchShare(*ours, *sdl, 3, 4), 0.05);
}

TEST(SoftwareRasterizerTest, TrianglesSharingAnEdgePaintEachPixelOnce) {
    // Half-transparent white over black: a pixel painted twice would come out brighter, a gap black.
    DrawList frame;
    frame.Clear(Color::Black());
    const Color half{1.0f, 1.0f, 1.0f, 0.5f};
    const float x0 = 10.3f, y0 = 7.6f, x1 = 50.7f, y1 = 41.2f;
    frame.AddTriangle(nullptr, MakeVertex(x0, y0, half), MakeVertex(x1, y0, half), MakeVertex(x1, y1, half));
    frame.AddTriangle(nullptr, MakeVertex(x0, y0, half), MakeVertex(x1, y1, half), MakeVertex(x0, y1, half));
    // A fan of thin slivers around one point, also painted once each.
    const float cx = 90.5f, cy = 30.25f;
    for (int i = 0; i < 16; ++i) {
        const float a0 = 0.3927f * static_cast<float>(i), a1 = 0.3927f * static_cast<float>(i + 1);
        frame.AddTriangle(nullptr, MakeVertex(cx, cy, half),
                          MakeVertex(cx + 20 * std::cos(a0), cy + 20 * std::sin(a0), half),
                          MakeVertex(cx + 20 * std::cos(a1), cy + 20 * std::sin(a1), half));
    }
    SurfacePtr s(SoftwareRasterizer::RenderToSurface(frame, 120, 60));
    ASSERT_TRUE(s);
    const SDL_Color expected = SdlDrawer::PixelAt(*s, 30, 20);
    EXPECT_NEAR(expected.r, 128, 1);
    for (int y = 8; y < 41; ++y)
        for (int x = 10; x < 50; ++x)
            ASSERT_EQ(Diff(SdlDrawer::PixelAt(*s, x, y), expected), 0) << x << "," << y;
    for (int y = 16; y < 45; ++y)
        for (int x = 76; x < 105; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
            if (dx * dx + dy * dy < 17.0f * 17.0f) {
                ASSERT_EQ(Diff(SdlDrawer::PixelAt(*s, x, y), expected), 0) << x << "," << y;
            }
        }
    // Outside the square: untouched.
    EXPECT_EQ(SdlDrawer::PixelAt(*s, 5, 5).r, 0);
    EXPECT_EQ(SdlDrawer::PixelAt(*s, 52, 43).r, 0);
}

// The two halves of a quad are painted as one shape when they line up as (a, b, c), (a, c, d); in any
// other order, either winding, or when the four corners are not convex they are painted one by one. Every
// way must cover the same pixels once each: half-transparent white over black shows a double paint as
// brighter and a gap as black.
TEST(SoftwareRasterizerTest, QuadsCoverTheSamePixelsHoweverTheirHalvesCome) {
    const Color half{1.0f, 1.0f, 1.0f, 0.5f};
    const auto v = [&](float x, float y) { return MakeVertex(x, y, half); };
    struct Case {
        const char* name;
        SDL_FPoint a, b, c, d; // quad corners in order around it
        bool swapHalves;
    };
    const Case cases[] = {
        {"clockwise square", {4.3f, 3.6f}, {40.7f, 3.6f}, {40.7f, 30.2f}, {4.3f, 30.2f}, false},
        {"anticlockwise square", {4.3f, 3.6f}, {4.3f, 30.2f}, {40.7f, 30.2f}, {40.7f, 3.6f}, false},
        {"halves in the other order", {4.3f, 3.6f}, {40.7f, 3.6f}, {40.7f, 30.2f}, {4.3f, 30.2f}, true},
        {"slanted face", {6.2f, 10.1f}, {38.9f, 2.4f}, {38.9f, 24.8f}, {6.2f, 32.5f}, false},
        {"arrowhead (not convex)", {5.0f, 20.0f}, {42.0f, 4.0f}, {22.0f, 20.0f}, {42.0f, 36.0f}, false},
    };
    for (const Case& k : cases) {
        DrawList frame;
        frame.Clear(Color::Black());
        if (k.swapHalves) {
            frame.AddTriangle(nullptr, v(k.a.x, k.a.y), v(k.c.x, k.c.y), v(k.d.x, k.d.y));
            frame.AddTriangle(nullptr, v(k.a.x, k.a.y), v(k.b.x, k.b.y), v(k.c.x, k.c.y));
        } else {
            frame.AddTriangle(nullptr, v(k.a.x, k.a.y), v(k.b.x, k.b.y), v(k.c.x, k.c.y));
            frame.AddTriangle(nullptr, v(k.a.x, k.a.y), v(k.c.x, k.c.y), v(k.d.x, k.d.y));
        }
        SurfacePtr s(SoftwareRasterizer::RenderToSurface(frame, 48, 40));
        ASSERT_TRUE(s);
        const auto inside = [&](float px, float py) {
            // Inside both halves' union: on the inner side of the triangles (a, b, c) or (a, c, d).
            const auto side = [](SDL_FPoint o, SDL_FPoint p, float x, float y) {
                return (p.x - o.x) * (y - o.y) - (p.y - o.y) * (x - o.x);
            };
            const auto inTri = [&](SDL_FPoint p0, SDL_FPoint p1, SDL_FPoint p2) {
                const float s0 = side(p0, p1, px, py), s1 = side(p1, p2, px, py), s2 = side(p2, p0, px, py);
                const float m = 0.75f * 40.0f; // keep clear of the edges by most of a pixel
                return (s0 > m && s1 > m && s2 > m) || (s0 < -m && s1 < -m && s2 < -m);
            };
            return inTri(k.a, k.b, k.c) || inTri(k.a, k.c, k.d);
        };
        int checked = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 48; ++x) {
                const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                const SDL_Color got = SdlDrawer::PixelAt(*s, x, y);
                if (inside(px, py)) {
                    ++checked;
                    ASSERT_NEAR(got.r, 128, 1) << k.name << " at " << x << "," << y;
                } else {
                    ASSERT_TRUE(got.r == 0 || std::abs(got.r - 128) <= 1)
                        << k.name << " at " << x << "," << y;
                }
            }
        EXPECT_GT(checked, 100) << k.name;
    }
}

// A texture stretched ten times across a quad, forwards and mirrored: each block of ten pixels shows its own
// texel, also where neighbouring texels of one colour are painted as a single run.
TEST(SoftwareRasterizerTest, StretchedTexelsLandWhereTheyBelong) {
    const SDL_Color texels[6] = {{255, 0, 0, 255}, {255, 0, 0, 255}, {0, 255, 0, 255},
                                 {0, 255, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 255}};
    auto texture = engine::Texture::Create(6, 1);
    ASSERT_TRUE(texture);
    for (int i = 0; i < 6; ++i)
        texture->SetPixel(i, 0, texels[i].r, texels[i].g, texels[i].b, texels[i].a);
    for (const bool mirrored : {false, true}) {
        DrawList frame;
        frame.Clear(Color::Black());
        const Color white = Color::White();
        const float u0 = mirrored ? 1.0f : 0.0f, u1 = mirrored ? 0.0f : 1.0f;
        const SDL_Vertex bl = MakeVertex(0, 10, white, u0, 1), tl = MakeVertex(0, 0, white, u0, 0),
                         tr = MakeVertex(60, 0, white, u1, 0), br = MakeVertex(60, 10, white, u1, 1);
        frame.AddTriangle(texture, bl, tl, tr);
        frame.AddTriangle(texture, bl, tr, br);
        SurfacePtr s(SoftwareRasterizer::RenderToSurface(frame, 60, 10));
        ASSERT_TRUE(s);
        for (int block = 0; block < 6; ++block) {
            const SDL_Color& want = texels[mirrored ? 5 - block : block];
            for (const int x : {block * 10 + 1, block * 10 + 5, block * 10 + 8}) {
                const SDL_Color got = SdlDrawer::PixelAt(*s, x, 5);
                EXPECT_NEAR(got.r, want.r * want.a / 255, 1) << (mirrored ? "mirrored " : "") << x;
                EXPECT_NEAR(got.g, want.g * want.a / 255, 1) << (mirrored ? "mirrored " : "") << x;
                EXPECT_NEAR(got.b, want.b * want.a / 255, 1) << (mirrored ? "mirrored " : "") << x;
            }
        }
    }
}

TEST(SoftwareRasterizerTest, WildCoordinatesAndOtherSurfacesAreRefusedQuietly) {
    DrawList frame;
    frame.Clear(Color::Black());
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const Color red = Color::Red();
    frame.AddTriangle(nullptr, MakeVertex(nan, 0, red), MakeVertex(10, 0, red), MakeVertex(0, 10, red));
    frame.AddTriangle(nullptr, MakeVertex(-inf, 0, red), MakeVertex(inf, 5, red), MakeVertex(0, inf, red));
    frame.AddTriangle(nullptr, MakeVertex(5, 5, red), MakeVertex(5, 5, red), MakeVertex(5, 5, red));
    // Far outside on every side but covering the picture: clipped, so the whole surface is red.
    frame.AddTriangle(nullptr, MakeVertex(-1e9f, -1e9f, red), MakeVertex(1e9f, -1e9f, red),
                      MakeVertex(0, 1e9f, red));
    SurfacePtr s(SoftwareRasterizer::RenderToSurface(frame, 32, 32));
    ASSERT_TRUE(s);
    EXPECT_EQ(SdlDrawer::PixelAt(*s, 0, 0).r, 255);
    EXPECT_EQ(SdlDrawer::PixelAt(*s, 31, 31).r, 255);

    // The halves of a quad whose last corner is not a number: the sound half is still painted.
    DrawList quad;
    quad.Clear(Color::Black());
    quad.AddTriangle(nullptr, MakeVertex(0, 0, red), MakeVertex(0, 32, red), MakeVertex(32, 32, red));
    quad.AddTriangle(nullptr, MakeVertex(0, 0, red), MakeVertex(32, 32, red), MakeVertex(nan, 0, red));
    SurfacePtr q(SoftwareRasterizer::RenderToSurface(quad, 32, 32));
    ASSERT_TRUE(q);
    EXPECT_EQ(SdlDrawer::PixelAt(*q, 4, 28).r, 255);
    EXPECT_EQ(SdlDrawer::PixelAt(*q, 28, 4).r, 0);

    SurfacePtr other(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(other);
    EXPECT_FALSE(SoftwareRasterizer::Draw(frame, *other));
}

// The wide (four and, where the processor has AVX2, eight pixels at a time) span paths against the one-pixel
// ones, byte for byte: every width up to a few registers, starts off the 16-byte grid, and opacities of 0,
// 255 and between, so the unrolled parts, the tails and the exact ends of the rounding are all crossed (runs
// of five texels of one opacity give groups all clear or all opaque, which the wide paths skip or copy).
// Pixels either side of the span stay untouched.
TEST(SoftwareRasterizerTest, WideSpansGiveTheSameBytesAsSinglePixels) {
    using Lanes = SoftwareRasterizer::Lanes;
    uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed;
    };
    const uint8_t alphas[] = {0, 1, 128, 200, 254, 255};
    std::vector<uint32_t> dst(64), texels(64);
    for (size_t i = 0; i < dst.size(); ++i)
        dst[i] = i % 11 < 6 ? 0xFF202840u : next(); // runs of one colour, as panels over a clear background
    for (size_t i = 0; i < texels.size(); ++i)
        texels[i] = (next() & 0xFFFFFFu) | static_cast<uint32_t>(alphas[(i / 5) % 6]) << 24;
    const SDL_Color tints[] = {
        {255, 255, 255, 255}, {255, 255, 255, 128}, {200, 30, 90, 255}, {17, 250, 3, 77}, {0, 0, 0, 0}};
    for (const Lanes lanes : {Lanes::Four, Lanes::Widest})
        for (int start = 0; start < 4; ++start)
            for (int count = 0; count <= 45; ++count) {
                for (const SDL_Color& tint : tints) {
                    std::vector<uint32_t> wide = dst, narrow = dst;
                    SoftwareRasterizer::BlendTexelSpan(wide.data() + 1 + start, texels.data() + start, count,
                                                       tint, lanes);
                    SoftwareRasterizer::BlendTexelSpan(narrow.data() + 1 + start, texels.data() + start,
                                                       count, tint, Lanes::One);
                    ASSERT_EQ(wide, narrow) << "texels, start " << start << ", count " << count;
                }
                for (const uint8_t a : alphas) {
                    std::vector<uint32_t> wide = dst, narrow = dst;
                    SoftwareRasterizer::BlendColorSpan(wide.data() + 1 + start, count, 0x3A9FE1u, a, lanes);
                    SoftwareRasterizer::BlendColorSpan(narrow.data() + 1 + start, count, 0x3A9FE1u, a,
                                                       Lanes::One);
                    ASSERT_EQ(wide, narrow)
                        << "colour, start " << start << ", count " << count << ", alpha " << +a;
                    for (size_t i = 0; i < dst.size(); ++i) {
                        if (i < static_cast<size_t>(1 + start) ||
                            i >= static_cast<size_t>(1 + start + count)) {
                            ASSERT_EQ(wide[i], dst[i]) << "outside the span at " << i;
                        }
                    }
                }
            }
    // And the blend itself: half red over opaque blue, rounded as SDL does.
    uint32_t px[5] = {0xFF0000FFu, 0xFF0000FFu, 0xFF0000FFu, 0xFF0000FFu, 0xFF0000FFu};
    SoftwareRasterizer::BlendColorSpan(px, 5, 0xFF0000u, 128);
    for (const uint32_t p : px)
        EXPECT_EQ(p, 0xFF80007Fu);
    const uint32_t halfWhite = 0x80FFFFFFu;
    uint32_t black[4] = {0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u};
    const uint32_t texRow[4] = {halfWhite, halfWhite, halfWhite, halfWhite};
    SoftwareRasterizer::BlendTexelSpan(black, texRow, 4, SDL_Color{255, 255, 255, 255});
    EXPECT_EQ(black[3], 0xFF808080u);
}

} // namespace
