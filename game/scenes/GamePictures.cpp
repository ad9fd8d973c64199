#include "game/scenes/GamePictures.h"

#include "engine/render/Sprites.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/glm.hpp>
#include <string>
#include <utility>
#include <vector>

namespace Zanto::GamePictures {
namespace {

constexpr float kCos30 = 0.8660254f;
constexpr int kSide = 128;
constexpr int kSamples = 4; // per axis, for smooth edges

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

Rgba Grey(float v, float a = 1.0f) {
    return {v, v, v, a};
}
Rgba Bytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// Points run from -1 to 1 across the picture, y up.
using Painter = Rgba (*)(glm::vec2);

// A hexagon pointed up and down (as the board's tiles are seen), squashed vertically by `squash`.
bool InHex(glm::vec2 p, glm::vec2 centre, float radius, float squash = 1.0f) {
    const float x = std::abs(p.x - centre.x), y = std::abs(p.y - centre.y) / squash;
    return x <= radius * kCos30 && x * 0.5f + y * kCos30 <= radius * kCos30;
}

// A hexagon with flat top and bottom: the pointed one turned half a facet.
bool InFlatHex(glm::vec2 p, glm::vec2 centre, float radius, float squash = 1.0f) {
    const float x = std::abs(p.x - centre.x), y = std::abs(p.y - centre.y) / squash;
    return y <= radius * kCos30 && y * 0.5f + x * kCos30 <= radius * kCos30;
}

// The side of a pointed hexagon prism seen from the front and above: the face swept down from `top`
// by `from` to `to`.
bool InSweep(glm::vec2 p, glm::vec2 top, float radius, float squash, float from, float to) {
    const glm::vec2 upper = top - glm::vec2(0, from), lower = top - glm::vec2(0, to);
    return InHex(p, upper, radius, squash) || InHex(p, lower, radius, squash) ||
           (std::abs(p.x - top.x) <= radius * kCos30 && p.y <= upper.y && p.y >= lower.y);
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

// A five-pointed star, point up, centred on the origin: its ten corners, alternately outer and inner.
struct Star {
    std::array<glm::vec2, 10> corners;
    Star(float outer, float inner) {
        for (int i = 0; i < 10; ++i) {
            const float angle = 1.5707963f + static_cast<float>(i) * 0.6283185f;
            const float r = i % 2 == 0 ? outer : inner;
            corners[static_cast<std::size_t>(i)] = {r * std::cos(angle), r * std::sin(angle)};
        }
    }
    bool Contains(glm::vec2 p) const {
        bool inside = false;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const glm::vec2 a = corners[i], b = corners[j];
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        return inside;
    }
};

bool operator==(const Rgba& a, const Rgba& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Where pixel-grid point (x, y) of the picture (0 to kSide on each axis, y down) lies for the painters.
glm::vec2 GridPoint(float x, float y) {
    return {x / kSide * 2.0f - 1.0f, 1.0f - y / kSide * 2.0f};
}

// Every shape in these pictures is several pixels across, so a pixel whose four corners have one colour
// lies within one shape and takes that colour; only pixels an edge crosses are supersampled.
std::shared_ptr<engine::Sprite> Draw(const char* name, Painter paint) {
    auto texture = engine::Texture::Create(kSide, kSide);
    if (!texture) return nullptr;
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    std::vector<Rgba> above(kSide + 1), below(kSide + 1);
    for (int x = 0; x <= kSide; ++x)
        below[static_cast<std::size_t>(x)] = paint(GridPoint(static_cast<float>(x), 0.0f));
    for (int y = 0; y < kSide; ++y) {
        std::swap(above, below);
        for (int x = 0; x <= kSide; ++x)
            below[static_cast<std::size_t>(x)] =
                paint(GridPoint(static_cast<float>(x), static_cast<float>(y + 1)));
        for (int x = 0; x < kSide; ++x) {
            const auto i = static_cast<std::size_t>(x);
            const Rgba& corner = above[i];
            if (corner == above[i + 1] && corner == below[i] && corner == below[i + 1]) {
                if (corner.a > 0.0f)
                    texture->SetPixel(x, y, byte(corner.r), byte(corner.g), byte(corner.b), byte(corner.a));
                continue;
            }
            Rgba sum; // premultiplied
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Rgba c = paint(GridPoint(static_cast<float>(x) + (sx + 0.5f) / kSamples,
                                                   static_cast<float>(y) + (sy + 0.5f) / kSamples));
                    sum.r += c.r * c.a;
                    sum.g += c.g * c.a;
                    sum.b += c.b * c.a;
                    sum.a += c.a;
                }
            const float a = sum.a / (kSamples * kSamples);
            if (a <= 0.0f) continue;
            texture->SetPixel(x, y, byte(sum.r / sum.a), byte(sum.g / sum.a), byte(sum.b / sum.a), byte(a));
        }
    }
    texture->MarkChanged();
    return engine::Sprite::FromTexture(texture, name);
}

// Layers painted bottom to top: the last that covers a point gives its colour.
struct Layers {
    Rgba colour;
    void Paint(bool covers, Rgba c) {
        if (covers) colour = c;
    }
};

constexpr float kSquash = 0.8f;

Rgba Coin(glm::vec2 p) {
    const float d = glm::length(p);
    if (d > 0.96f) return {};
    if (d > 0.84f) return Bytes(186, 124, 18); // the rim
    Layers l;
    l.colour = Bytes(255, 198, 52);
    // A light crescent on the upper left, as if lit from there.
    l.Paint(glm::length(p - glm::vec2(0.09f, -0.09f)) > 0.84f, Bytes(255, 232, 140));
    l.Paint(d <= 0.70f && d >= 0.63f, Bytes(224, 156, 30));
    // The star lies within 0.46 of the centre.
    static const Star star(0.46f, 0.19f), inset(0.40f, 0.15f);
    if (d <= 0.46f && star.Contains(p))
        l.colour = inset.Contains(p - glm::vec2(-0.025f, 0.025f)) ? Bytes(244, 180, 40) : Bytes(226, 154, 26);
    return l.colour;
}

// Three tiles stacked, their top face white and their sides in greys, to tint with a kind's colour.
Rgba Tile(glm::vec2 p) {
    Layers l;
    const glm::vec2 top(0.0f, 0.26f);
    const float radius = 0.64f, thickness = 0.16f;
    for (int i = 2; i >= 0; --i) {
        const float from = thickness * static_cast<float>(i), to = from + thickness;
        l.Paint(InSweep(p, top, radius, kSquash, from, to), Grey(0.45f));
        l.Paint(InSweep(p, top, radius, kSquash, from, to - 0.035f), Grey(i % 2 == 0 ? 0.72f : 0.64f));
    }
    l.Paint(InHex(p, top, radius, kSquash), Grey(0.62f));
    l.Paint(InHex(p, top, radius - 0.06f, kSquash), Grey(1.0f));
    return l.colour;
}

// A blocker's block: one thick tile, its side and its face each with a darker edge.
struct BlockColours {
    Rgba sideEdge, side, faceEdge, face;
};
void Block(Layers& l, glm::vec2 p, glm::vec2 top, float radius, const BlockColours& c) {
    l.Paint(InSweep(p, top, radius, kSquash, 0.0f, 0.36f), c.sideEdge);
    l.Paint(InSweep(p, top, radius, kSquash, 0.0f, 0.32f), c.side);
    l.Paint(InHex(p, top, radius, kSquash), c.faceEdge);
    l.Paint(InHex(p, top, radius - 0.05f, kSquash), c.face);
}

// The rock: a grey block with a smaller facet turned half a step on top, as on the board.
Rgba Rock(glm::vec2 p) {
    Layers l;
    const glm::vec2 top(0.0f, 0.20f);
    const float radius = 0.68f;
    Block(l, p, top, radius,
          {Bytes(64, 64, 72), Bytes(98, 98, 106), Bytes(72, 72, 80), Bytes(136, 136, 144)});
    const glm::vec2 facet = top + glm::vec2(0.0f, 0.07f);
    const float facetRadius = radius * 0.72f;
    l.Paint(InFlatHex(p, facet - glm::vec2(0, 0.07f), facetRadius, kSquash) ||
                InFlatHex(p, facet, facetRadius, kSquash),
            Bytes(84, 84, 92));
    l.Paint(InFlatHex(p, facet, facetRadius - 0.04f, kSquash), Bytes(116, 116, 124));
    // A crack across the facet.
    const float crack =
        std::min({SegmentDistance(p, facet + glm::vec2(-0.30f, 0.10f), facet + glm::vec2(-0.05f, -0.02f)),
                  SegmentDistance(p, facet + glm::vec2(-0.05f, -0.02f), facet + glm::vec2(0.08f, 0.14f)),
                  SegmentDistance(p, facet + glm::vec2(0.08f, 0.14f), facet + glm::vec2(0.30f, 0.04f))});
    l.Paint(crack < 0.025f && InFlatHex(p, facet, facetRadius - 0.06f, kSquash), Bytes(76, 76, 84));
    return l.colour;
}

// The ice: a pale see-through block with a snowflake on its face.
Rgba Ice(glm::vec2 p) {
    Layers l;
    const glm::vec2 top(0.0f, 0.20f);
    const float radius = 0.68f;
    Block(l, p, top, radius,
          {Bytes(96, 160, 214), Bytes(150, 204, 240, 235), Bytes(110, 178, 228), Bytes(206, 238, 255)});
    // A glint across the face.
    const float glint = SegmentDistance(p, top + glm::vec2(-0.42f, -0.05f), top + glm::vec2(-0.18f, 0.30f));
    l.Paint(glint < 0.035f && InHex(p, top, radius - 0.08f, kSquash), Bytes(255, 255, 255));
    // Six arms, each with a pair of short branches: eighteen segments, worked out once.
    struct Segment {
        glm::vec2 a, b;
    };
    static const std::array<Segment, 18> flakeSegments = [top] {
        std::array<Segment, 18> segments{};
        std::size_t n = 0;
        for (int i = 0; i < 6; ++i) {
            const float angle = 1.5707963f + static_cast<float>(i) * 1.0471976f;
            const glm::vec2 dir(std::cos(angle), std::sin(angle) * kSquash);
            const glm::vec2 tip = top + dir * 0.38f, fork = top + dir * 0.22f;
            segments[n++] = {top, tip};
            for (float side : {-1.0f, 1.0f}) {
                const float a = angle + side * 0.8f;
                segments[n++] = {fork, fork + glm::vec2(std::cos(a), std::sin(a) * kSquash) * 0.12f};
            }
        }
        return segments;
    }();
    // Every arm lies within 0.38 of the centre: farther out, no segment is near.
    float flake = 10.0f;
    if (glm::length(p - top) < 0.38f + 0.05f)
        for (const Segment& segment : flakeSegments)
            flake = std::min(flake, SegmentDistance(p, segment.a, segment.b));
    l.Paint(flake < 0.05f, Bytes(74, 142, 204));
    l.Paint(flake < 0.03f, Bytes(255, 255, 255));
    return l.colour;
}

// Each picture is drawn the first time a screen shows it.
[[maybe_unused]] const bool kRegistered = [] {
    engine::Sprites::RegisterMaker(kCoin, [] { return Draw(kCoin, &Coin); });
    engine::Sprites::RegisterMaker(kGoalTile, [] { return Draw(kGoalTile, &Tile); });
    engine::Sprites::RegisterMaker(kGoalRock, [] { return Draw(kGoalRock, &Rock); });
    engine::Sprites::RegisterMaker(kGoalIce, [] { return Draw(kGoalIce, &Ice); });
    return true;
}();

} // namespace

bool IsPicture(std::string_view name) {
    for (const char* picture : {kCoin, kGoalTile, kGoalRock, kGoalIce})
        if (name == picture) return true;
    return false;
}

std::shared_ptr<engine::Sprite> PictureOrIcon(std::string_view name) {
    if (IsPicture(name)) return engine::Sprites::Get(name);
    return engine::Sprites::Get("icon/" + std::string(name));
}

} // namespace Zanto::GamePictures
