/*
 * Turns a string into textured quads in the label's local units. Setters only mark the vertices
 * dirty; PopulateMesh() later picks a font size and has Layout() produce the mesh. Layout() works
 * in window pixels, so glyphs are rendered at the size they appear on screen, and divides by the
 * pixel scale at the end. Atlas generation and scale are remembered at build time, and
 * NeedsRebuild() compares them with the current ones, because either change makes the old quads
 * wrong.
 */
#include "engine/text/Label.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/text/Fonts.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Label::SetText(std::string text) {
    // An unchanged text returns early, so setting the same string each frame causes no new layout.
    if (text == m_text) return;
    m_text = std::move(text);
    SetVerticesDirty();
}
void Label::SetFontSize(float size) {
    // NaN or infinity leaves the old size in place; SetLineSpacing() falls back to 1 instead.
    m_fontSize = std::isfinite(size) ? std::clamp(size, 1.0f, 1000.0f) : m_fontSize;
    SetVerticesDirty();
}
void Label::SetBold(bool bold) {
    m_bold = bold;
    SetVerticesDirty();
}
void Label::SetAlignment(TextAnchor a) {
    m_alignment = a;
    SetVerticesDirty();
}
void Label::SetWrapping(bool wrap) {
    m_wrapping = wrap;
    SetVerticesDirty();
}
void Label::SetRichTextEnabled(bool rich) {
    m_richText = rich;
    SetVerticesDirty();
}
void Label::SetAutoSize(bool on, float minSize) {
    m_autoSize = on;
    // The floor of 1 keeps the shrinking loop in PopulateMesh() from reaching zero.
    m_minSize = std::max(1.0f, minSize);
    SetVerticesDirty();
}
void Label::SetLineSpacing(float factor) {
    m_lineSpacing = std::isfinite(factor) ? std::clamp(factor, 0.1f, 10.0f) : 1.0f;
    SetVerticesDirty();
}

std::string Label::ParsedText() const {
    return m_richText ? RichText::Strip(m_text) : m_text;
}

const std::shared_ptr<Texture>& Label::MainTexture() const {
    return GlyphAtlas::Get().GetTexture();
}

float Label::PixelScale() {
    // Window pixels per local unit: on a screen-space canvas, the world scale; on a world-space one,
    // through the camera's view.
    const float scale = std::abs(GetTransform().LossyScale().y);
    Canvas* canvas = GetCanvas();
    if (canvas && canvas->GetRenderMode() == RenderMode::WorldSpace) {
        Camera* cam = canvas->WorldCamera();
        // An orthographic size is half the visible height: with 1080 pixels and size 5, one world
        // unit covers 1080 / 10 = 108 pixels. Without a camera 100 is assumed.
        const float perUnit =
            cam ? static_cast<float>(Screen::Height()) / (2.0f * cam->OrthographicSize()) : 100.0f;
        return std::clamp(scale * perUnit, 0.05f, 8.0f);
    }
    return std::clamp(scale, 0.05f, 8.0f);
}

bool Label::NeedsRebuild() {
    // The small tolerance keeps rounding noise in the transform from forcing a rebuild.
    return m_builtGeneration != GlyphAtlas::Get().Generation() ||
           std::abs(PixelScale() - m_builtScale) > 1e-4f;
}

glm::vec2 Label::TextSize() {
    // Called for its effect: the size is a by-product of building the mesh, as are the line count
    // and the applied font size below.
    Vertices();
    return m_textSize;
}
int Label::LineCount() {
    Vertices();
    return m_lines;
}
float Label::AppliedFontSize() {
    Vertices();
    return m_appliedSize;
}

void Label::PopulateMesh(std::vector<UiVertex>& out) {
    GlyphAtlas& atlas = GlyphAtlas::Get();
    const float pixelScale = PixelScale();
    m_builtScale = pixelScale;
    float size = m_fontSize;
    if (m_autoSize) {
        const UiRect r = GetRectTransform().Rect();
        // Shrinks by 5 percent but at least 1 per round, so 40 goes to 38 and 20 to 19. The
        // minimum is accepted even if the text does not fit.
        while (size > m_minSize) {
            int lines = 0;
            // A null output means measure only, though the glyphs are still requested from the
            // atlas for their advances.
            const glm::vec2 s = Layout(size, pixelScale, nullptr, &lines) / pixelScale;
            // Half a unit of slack absorbs rounding. A wrapping label is judged by height alone,
            // since its width is already limited by the line breaks.
            if (s.y <= r.height + 0.5f && (m_wrapping || s.x <= r.width + 0.5f)) break;
            size = std::max(m_minSize, size - std::max(1.0f, size * 0.05f));
        }
    }
    m_appliedSize = size;
    // Read after the measuring rounds, which may restart the atlas themselves; only a restart
    // during the final layout spoils quads already written.
    const int generation = atlas.Generation();
    Layout(size, pixelScale, &out, &m_lines);
    if (atlas.Generation() != generation) {
        // The atlas filled up and started afresh mid-layout: lay out again against the new one.
        out.clear();
        Layout(size, pixelScale, &out, &m_lines);
    }
    m_builtGeneration = atlas.Generation();
}

namespace {

// One character, gap or newline, with the resolved style and font metrics it needs for line
// breaking and drawing. Distances are in window pixels.
struct Item {
    char32_t cp = 0; // 0: a gap of `advance` pixels
    int file = -1;
    int px = 0;
    float advance = 0.0f;
    float ascent = 0.0f, descent = 0.0f;
    float voffset = 0.0f;
    bool underline = false;
    bool newline = false;
    Color color;
};

// A range of items, with end exclusive, and its measured extent in pixels.
struct Line {
    size_t begin = 0, end = 0; // items
    float width = 0.0f, ascent = 0.0f, descent = 0.0f;
};

} // namespace

// Works in three passes: text to items, items to lines, lines to quads. The last is skipped when
// `out` is null. The return value is in window pixels, while m_textSize is stored in local units.
glm::vec2 Label::Layout(float size, float pixelScale, std::vector<UiVertex>* out, int* lineCount) {
    GlyphAtlas& atlas = GlyphAtlas::Get();
    const Color base = GetColor();
    std::vector<TextRun> runs;
    if (m_richText) {
        runs = RichText::Parse(m_text);
    } else {
        runs.push_back(TextRun{m_text, TextStyle{}, 0.0f});
    }
    const float basePx = size * pixelScale;
    // Supplies the metrics for newlines and for lines without characters. If it is -1, Ascent()
    // and Descent() estimate from the pixel size.
    const int regular = Fonts::FileFor(FontFace::Regular, U'A');
    std::vector<Item> items;
    for (const auto& run : runs) {
        // A fixed size in the markup is in local units and needs the scale; a relative one
        // multiplies the label's size. Size 24 at scale 2 with factor 0.5 gives 24 pixels.
        const float runPx =
            run.style.sizePixels > 0.0f ? run.style.sizePixels * pixelScale : basePx * run.style.sizeScale;
        const int px = std::clamp(static_cast<int>(std::lround(runPx)), 1, 400);
        const FontFace face = (m_bold || run.style.bold) ? FontFace::Bold : FontFace::Regular;
        Color color = run.style.color ? *run.style.color : base;
        // A colour from the markup still takes on the label's alpha, so fading the label fades the
        // coloured parts too. The base colour already contains it.
        color.a *= run.style.color ? base.a : 1.0f;
        if (run.spaceEm != 0.0f) {
            Item gap;
            gap.advance = run.spaceEm * static_cast<float>(px);
            gap.underline = run.style.underline;
            gap.color = color;
            items.push_back(gap);
        }
        // No increment here: DecodeUtf8 moves i past the bytes it reads.
        for (size_t i = 0; i < run.text.size();) {
            const char32_t cp = DecodeUtf8(run.text, i);
            Item it;
            it.color = color;
            it.underline = run.style.underline;
            it.px = px;
            it.voffset = run.style.voffsetEm * static_cast<float>(px);
            if (cp == U'\n') {
                it.newline = true;
                it.file = regular;
            } else if (cp == U'\r') {
                continue;
            } else {
                it.cp = cp == U'\t' ? U' ' : cp;
                it.file = Fonts::FileFor(face, it.cp);
                // With no font to draw it, the character is dropped and takes no width.
                if (it.file < 0) continue;
                it.advance = atlas.Glyph(it.file, px, it.cp).advance;
            }
            const int metricsFile = it.file >= 0 ? it.file : regular;
            it.ascent = GlyphAtlas::Ascent(metricsFile, px);
            it.descent = GlyphAtlas::Descent(metricsFile, px);
            items.push_back(it);
        }
    }

    // Lines: break at explicit newlines, and (wrapping) after the last space that still fits.
    const float limit = GetRectTransform().Rect().width * pixelScale;
    std::vector<Line> lines;
    Line line;
    size_t lastSpace = SIZE_MAX;
    // Closes the current line before item `end` and opens the next at `next`. The two differ only
    // for a newline, which belongs to neither line.
    auto finish = [&](size_t end, size_t next) {
        line.end = end;
        line.width = 0.0f;
        line.ascent = line.descent = 0.0f;
        for (size_t k = line.begin; k < line.end; ++k) {
            line.width += items[k].advance;
            // Raised text makes the line taller, so it does not run into the line above.
            line.ascent = std::max(line.ascent, items[k].ascent + std::max(0.0f, items[k].voffset));
            line.descent = std::max(line.descent, items[k].descent);
        }
        // Trailing spaces do not count for alignment.
        for (size_t k = line.end; k > line.begin && items[k - 1].cp == U' '; --k)
            line.width -= items[k - 1].advance;
        // Reached by an empty line or one holding only gaps, which still needs the height of
        // normal text.
        if (line.ascent == 0.0f) {
            line.ascent = GlyphAtlas::Ascent(regular, static_cast<int>(std::lround(basePx)));
            line.descent = GlyphAtlas::Descent(regular, static_cast<int>(std::lround(basePx)));
        }
        lines.push_back(line);
        line = Line{};
        line.begin = next;
        lastSpace = SIZE_MAX;
    };
    float x = 0.0f;
    for (size_t k = 0; k < items.size(); ++k) {
        const Item& it = items[k];
        if (it.newline) {
            finish(k, k + 1);
            x = 0.0f;
            continue;
        }
        // Spaces may hang over the edge. The check against line.begin gives a line at least one
        // item, so a box narrower than one character cannot cause endless breaks.
        if (m_wrapping && limit > 0.0f && x + it.advance > limit + 0.5f && it.cp != U' ' && k > line.begin) {
            if (lastSpace != SIZE_MAX && lastSpace >= line.begin) {
                // With limit 100, letters 20 wide and a space of 10, "aaa bbb" overflows at the
                // second b (110). The line ends after the space and measures 60 once that space is
                // taken off.
                finish(lastSpace + 1, lastSpace + 1);
            } else {
                finish(k, k); // one word longer than the line: break inside it
            }
            x = 0.0f;
            // Items between the break and k already belong to the new line, so their width is
            // counted again from its start.
            for (size_t j = line.begin; j < k; ++j)
                x += items[j].advance;
        }
        if (it.cp == U' ') lastSpace = k;
        x += it.advance;
    }
    // Closes the last line. Text ending in a newline gets an empty line here, and empty text also
    // gets one, which the reported count leaves out.
    finish(items.size(), items.size());

    float height = 0.0f, width = 0.0f;
    for (const auto& l : lines) {
        height += (l.ascent + l.descent) * m_lineSpacing;
        width = std::max(width, l.width);
    }
    if (lineCount) *lineCount = m_text.empty() ? 0 : static_cast<int>(lines.size());
    m_textSize = glm::vec2(width, height) / pixelScale;
    if (!out) return {width, height};

    const UiRect r = GetRectTransform().Rect();
    const float left = r.x * pixelScale, right = (r.x + r.width) * pixelScale;
    const float bottom = r.y * pixelScale, top = (r.y + r.height) * pixelScale;
    // The alignment value is split into column and row: 5 gives column 2 and row 1, right and
    // middle.
    const int col = static_cast<int>(m_alignment) % 3, row = static_cast<int>(m_alignment) / 3;
    // The top edge of the text block. As y points up, the centred case starts half the height
    // above the middle and lines are laid downwards.
    float y = row == 0 ? top : row == 1 ? (top + bottom) * 0.5f + height * 0.5f : bottom + height;
    const glm::vec2 white = atlas.WhiteUv();
    auto vertex = [&](float px, float py, const Color& c, float u, float v) {
        UiVertex vert;
        vert.position = {px / pixelScale, py / pixelScale, 0.0f};
        vert.color = c;
        vert.uv = {u, v};
        return vert;
    };
    for (const auto& l : lines) {
        const float baseline = y - l.ascent * m_lineSpacing;
        float pen = col == 0 ? left : col == 1 ? (left + right) * 0.5f - l.width * 0.5f : right - l.width;
        for (size_t k = l.begin; k < l.end; ++k) {
            const Item& it = items[k];
            // Gaps and spaces draw no picture, but still get their underline and move the pen.
            if (it.cp != 0 && it.cp != U' ') {
                const GlyphInfo& g = atlas.Glyph(it.file, it.px, it.cp);
                if (g.width > 0.0f) {
                    // The glyph picture begins at the font's ascent line, not at the character's
                    // own top, so the quad hangs from there.
                    const float gt = baseline + GlyphAtlas::Ascent(it.file, it.px) + it.voffset;
                    const float gb = gt - g.height;
                    AddQuad(*out, vertex(pen, gb, it.color, g.uv.x, g.uv.w),
                            vertex(pen, gt, it.color, g.uv.x, g.uv.y),
                            vertex(pen + g.width, gt, it.color, g.uv.z, g.uv.y),
                            vertex(pen + g.width, gb, it.color, g.uv.z, g.uv.w));
                }
            }
            if (it.underline) {
                // At 50 pixels the line is 3 thick and starts 5 below the baseline. Quads span the
                // full advance, so neighbours of the same size join up.
                const float thick = std::max(1.0f, static_cast<float>(it.px) * 0.06f);
                const float uy = baseline - static_cast<float>(it.px) * 0.1f + it.voffset;
                AddQuad(*out, vertex(pen, uy - thick, it.color, white.x, white.y),
                        vertex(pen, uy, it.color, white.x, white.y),
                        vertex(pen + it.advance, uy, it.color, white.x, white.y),
                        vertex(pen + it.advance, uy - thick, it.color, white.x, white.y));
            }
            pen += it.advance;
        }
        y -= (l.ascent + l.descent) * m_lineSpacing;
    }
    return {width, height};
}

} // namespace engine
