#pragma once
// Rich-text tags of labels: <b>, <u>, <color=#RRGGBB> / <color=#RRGGBBAA>, <size=N%> / <size=#N%>,
// <size=N> (pixels), <space=Nem> / <space=#Nem> (a horizontal gap, no closing tag), <voffset=Nem> /
// <voffset=#Nem> (raise the text; em = the current font size), and their closing tags. A tag that is not
// one of these, or one whose value does not read, is shown as text.

#include "engine/render/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextStyle {
    bool bold = false;
    bool underline = false;
    std::optional<Color> color;
    float sizeScale = 1.0f;  // times the label's font size
    float sizePixels = 0.0f; // > 0: an absolute size instead
    float voffsetEm = 0.0f;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextRun {
    std::string text;
    TextStyle style;
    float spaceEm = 0.0f; // a gap before the text, in em of the run's size
};

class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text);
    // The text as shown, without the tags.
    static std::string Strip(std::string_view text);
};

} // namespace engine
