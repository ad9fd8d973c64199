#pragma once
// A UI text: rich-text tags (see RichText.h), alignment in its rectangle, word wrapping, optional auto
// size (off by default: the text keeps its size and may run past the rectangle). Glyphs are drawn at the
// pixel size they appear on screen, from the shared glyph atlas.

#include "engine/text/RichText.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

#include <string>

namespace engine {

class Label : public Graphic {
public:
    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    float FontSize() const { return m_fontSize; }
    void SetFontSize(float size);
    bool Bold() const { return m_bold; }
    void SetBold(bool bold);
    TextAnchor Alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor a);
    bool Wrapping() const { return m_wrapping; }
    void SetWrapping(bool wrap);
    bool RichTextEnabled() const { return m_richText; }
    void SetRichTextEnabled(bool rich);
    // With auto size on, the size shrinks from FontSize down to `minSize` until the text fits.
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool on, float minSize = 18.0f);
    float LineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float factor);

    // The text as shown, without tags.
    std::string ParsedText() const;
    // Size of the laid-out text in local units, and the number of lines (after a layout).
    glm::vec2 TextSize();
    int LineCount();
    // The size the text was laid out at (differs from FontSize only with auto size).
    float AppliedFontSize();

    const std::shared_ptr<Texture>& MainTexture() const override;

protected:
    void PopulateMesh(std::vector<UiVertex>& out) override;
    bool NeedsRebuild() override;

private:
    float PixelScale();
    // Lays out at `size`; fills `out` when given. Returns the text's size in pixels.
    glm::vec2 Layout(float size, float pixelScale, std::vector<UiVertex>* out, int* lines);

    std::string m_text;
    float m_fontSize = 36.0f;
    bool m_bold = false;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    bool m_wrapping = true;
    bool m_richText = true;
    bool m_autoSize = false;
    float m_minSize = 18.0f;
    float m_lineSpacing = 1.0f;

    int m_builtGeneration = 0;
    float m_builtScale = 0.0f;
    glm::vec2 m_textSize{0.0f};
    int m_lines = 0;
    float m_appliedSize = 0.0f;
};

} // namespace engine
