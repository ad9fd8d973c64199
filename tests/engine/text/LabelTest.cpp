/*
 * Checks how a label turns text into quads and how the glyph atlas behind them behaves. The tests
 * put a label on the fixture's half-scale canvas, set its text and options, then read back
 * vertices, line count or text size. Vertices are relative to the centre of the label's rectangle,
 * with y pointing up, and a character's quad takes six of them. The last test fills the atlas
 * until it grows and checks that glyphs and labels survive.
 */
#include "../ui/UiFixture.h"

#include "engine/text/Fonts.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Icons.h"
#include "engine/text/Label.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

struct LabelTest : UiFixture {
    // The font size of 40 is what the em-based numbers in the tests rest on: 1em is 40 units. The
    // default 600 by 200 rectangle runs from -300 to 300 across and from -100 to 100 up.
    engine::Label& Make(const std::string& text, glm::vec2 size = {600, 200}) {
        auto& rt = Element("Label", size);
        auto& l = rt.GetGameObject().AddComponent<engine::Label>();
        l.SetText(text);
        l.SetFontSize(40);
        return l;
    }
    static glm::vec4 Bounds(const std::vector<engine::UiVertex>& v) {
        // The box starts inside out, so the first vertex replaces all four values; an empty list
        // returns these start values. x and y hold the minimum, z and w the maximum.
        glm::vec4 b{1e9f, 1e9f, -1e9f, -1e9f};
        for (const auto& p : v) {
            b.x = std::min(b.x, p.position.x);
            b.y = std::min(b.y, p.position.y);
            b.z = std::max(b.z, p.position.x);
            b.w = std::max(b.w, p.position.y);
        }
        return b;
    }
};

TEST_F(LabelTest, FontsAreInstalled) {
    ASSERT_TRUE(engine::Fonts::Available());
    EXPECT_GE(engine::Fonts::IconFile(), 0);
    // Icon code points fall through to the icon font.
    EXPECT_EQ(engine::Fonts::FileFor(engine::FontFace::Regular, engine::Icons::Codepoint("star")),
              engine::Fonts::IconFile());
    EXPECT_NE(engine::Fonts::FileFor(engine::FontFace::Regular, U'A'), engine::Fonts::IconFile());
}

TEST_F(LabelTest, AlignmentPlacesTextInItsRectangle) {
    auto& l = Make("Hello");
    l.SetAlignment(engine::TextAnchor::UpperLeft);
    glm::vec4 b = Bounds(l.Vertices());
    EXPECT_NEAR(b.x, -300, 4);
    EXPECT_LE(b.w, 100 + 1);
    // The top of the text must lie between 85 and 101, close under the rectangle's upper edge at
    // 100.
    EXPECT_GT(b.w, 100 - 15);
    l.SetAlignment(engine::TextAnchor::LowerRight);
    b = Bounds(l.Vertices());
    EXPECT_NEAR(b.z, 300, 6);
    EXPECT_GE(b.y, -100 - 3);
    l.SetAlignment(engine::TextAnchor::MiddleCenter);
    b = Bounds(l.Vertices());
    EXPECT_NEAR((b.x + b.z) * 0.5f, 0, 6);
}

TEST_F(LabelTest, WrapsAtSpacesWithinTheWidth) {
    auto& l = Make("one two three four five six seven", {200, 400});
    EXPECT_GT(l.LineCount(), 2);
    const glm::vec4 b = Bounds(l.Vertices());
    EXPECT_LE(b.z - b.x, 200 + 2);
    l.SetWrapping(false);
    EXPECT_EQ(l.LineCount(), 1);
    // With wrapping off, the line keeps its full width and runs past the 200-unit rectangle
    // instead of being cut.
    EXPECT_GT(l.TextSize().x, 200);
    l.SetText("a\nb\n\nc");
    // The empty line between the two newlines counts, so the lines are a, b, an empty one and c.
    EXPECT_EQ(l.LineCount(), 4);
}

TEST_F(LabelTest, RichTagsChangeWhatIsDrawn) {
    auto& plain = Make("Hi");
    auto& big = Make("<size=#200%>Hi</size>");
    EXPECT_NEAR(big.TextSize().x, plain.TextSize().x * 2, plain.TextSize().x * 0.2f);
    auto& spaced = Make("H<space=#2em>i");
    auto& unspaced = Make("Hi");
    // Both labels hold the same two letters, so the difference in width is the gap alone: 2em at
    // size 40 is 80 units.
    EXPECT_NEAR(spaced.TextSize().x - unspaced.TextSize().x, 2 * 40, 2);
    auto& underlined = Make("<u>Hi</u>");
    EXPECT_EQ(underlined.Vertices().size(), plain.Vertices().size() + 2 * 6); // one bar per character
    auto& colored = Make("<color=#00FF00FF>H</color>i");
    EXPECT_EQ(colored.Vertices()[0].color, engine::Color::Green());
    // Index 6 is the first vertex of the second quad, so the colour must end with its closing tag.
    EXPECT_EQ(colored.Vertices()[6].color, engine::Color::White());
    auto& raised = Make("H<voffset=#1em>H</voffset>");
    const auto& v = raised.Vertices();
    // Vertices 0 and 6 are the same corner of the same letter, so their height difference is just
    // the offset, 1em or 40 units.
    EXPECT_NEAR(v[6].position.y - v[0].position.y, 40, 1);
    auto& unknown = Make("<i>Hi</i>");
    EXPECT_EQ(unknown.ParsedText(), "<i>Hi</i>");
    EXPECT_EQ(unknown.Vertices().size(), 9u * 6u); // every character drawn, the tags too
}

TEST_F(LabelTest, AutoSizeShrinksUntilItFits) {
    auto& l = Make("A long line of text that will not fit", {300, 60});
    l.SetFontSize(80);
    l.SetWrapping(false);
    l.SetAutoSize(true, 10);
    EXPECT_LT(l.AppliedFontSize(), 80);
    EXPECT_LE(l.TextSize().x, 300 + 1);
    l.SetAutoSize(false);
    // The size that was set is kept beside the fitted one, so it applies again once fitting is
    // off.
    EXPECT_EQ(l.AppliedFontSize(), 80);
}

TEST_F(LabelTest, GlyphsAreRasterisedAtScreenSize) {
    auto& l = Make("W");
    l.Vertices();
    // The canvas halves everything on a 540x960 window: a 40-unit font is drawn at 20 pixels.
    const auto& g =
        engine::GlyphAtlas::Get().Glyph(engine::Fonts::FileFor(engine::FontFace::Regular, U'W'), 20, U'W');
    const auto& v = l.Vertices();
    // Vertices 0 and 2 lie on opposite sides of the quad. One atlas pixel covers two canvas units
    // at scale 0.5, hence the doubled width.
    EXPECT_NEAR(v[2].position.x - v[0].position.x, g.width * 2, 1e-3f);
}

} // namespace

namespace {

// The pixels of a glyph, read from the atlas where its texture coordinates point.
std::vector<uint32_t> AtlasPixels(const engine::GlyphInfo& g) {
    auto& atlas = engine::GlyphAtlas::Get();
    const SDL_Surface& s = atlas.GetTexture()->Surface();
    // Texture coordinates are fractions of the atlas side; rounding after scaling gives back the
    // whole pixel despite float error.
    const int x0 = static_cast<int>(std::lround(g.uv.x * static_cast<float>(atlas.Size())));
    const int y0 = static_cast<int>(std::lround(g.uv.y * static_cast<float>(atlas.Size())));
    std::vector<uint32_t> out;
    // The pitch is in bytes and a pixel takes four, so dividing by 4 gives the row length in
    // pixels.
    for (int y = 0; y < static_cast<int>(g.height); ++y)
        for (int x = 0; x < static_cast<int>(g.width); ++x)
            out.push_back(static_cast<const uint32_t*>(s.pixels)[(y0 + y) * s.pitch / 4 + x0 + x]);
    return out;
}

TEST_F(LabelTest, TheGlyphAtlasGrowsAsItFillsAndKeepsEveryGlyph) {
    auto& atlas = engine::GlyphAtlas::Get();
    const int file = engine::Fonts::FileFor(engine::FontFace::Regular, U'A');
    auto& label = Make("Ag");
    label.Vertices();
    // A copy, because the coordinates from before the growth are needed for comparison afterwards.
    const engine::GlyphInfo first = atlas.Glyph(file, 30, U'A');
    const std::vector<uint32_t> before = AtlasPixels(first);
    ASSERT_FALSE(before.empty());
    const int size = atlas.Size(), generation = atlas.Generation();
    if (size >= engine::GlyphAtlas::kSize) GTEST_SKIP() << "the atlas is at its largest already";

    // Large glyphs until it has to grow.
    for (int px = 100; atlas.Size() == size && px < 300; ++px)
        atlas.Glyph(file, px, U'M');
    // The loop stops at the first change of size, so exactly one doubling is expected.
    ASSERT_EQ(atlas.Size(), 2 * size);
    EXPECT_NE(atlas.Generation(), generation);
    EXPECT_EQ(atlas.GetTexture()->Width(), 2 * size);
    const engine::GlyphInfo& moved = atlas.Glyph(file, 30, U'A');
    // The glyph keeps its pixel position while the side doubles, so its coordinates halve: pixel
    // 128 is at 0.25 of 512 but at 0.125 of 1024.
    EXPECT_FLOAT_EQ(moved.uv.x, first.uv.x / 2.0f);
    EXPECT_FLOAT_EQ(moved.uv.w, first.uv.w / 2.0f);
    EXPECT_EQ(AtlasPixels(moved), before);
    // The label notices and lays out again against the grown atlas.
    const auto& v = label.Vertices();
    ASSERT_FALSE(v.empty());
    // The label's glyphs were placed before the growth, so they must now lie within the first half
    // of each axis.
    EXPECT_LE(v[0].uv.x, 0.5f + 1e-6f);
    EXPECT_LE(v[0].uv.y, 0.5f + 1e-6f);
}

} // namespace
