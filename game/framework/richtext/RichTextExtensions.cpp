/*
 * Builds rich-text tags by joining pieces of text. The wrapped text is copied unescaped, so tags
 * already in it are kept and calls can be nested. Colours pass through Channel and AppendHexByte,
 * which turn each float into two hex digits.
 */
#include "game/framework/richtext/RichTextExtensions.h"

#include <cmath>

namespace Zanto {
namespace {

// For example, 0.5 scales to 127.5 and rounds to 128, written as 80 in hex.
int Channel(float value) {
    // Not a number reads as 0; the clamp keeps infinities and out-of-range designer values in a byte.
    if (std::isnan(value)) return 0;
    const float scaled = std::round(value * 255.0f);
    if (scaled <= 0.0f) return 0;
    if (scaled >= 255.0f) return 255;
    // Only 1 to 254 gets here; casting an infinity to int would be undefined.
    return static_cast<int>(scaled);
}

void AppendHexByte(std::string& out, int value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += kDigits[(value >> 4) & 0xF];
    out += kDigits[value & 0xF];
}

// The views may point at temporaries such as a std::to_string result; these live until the call
// ends, and the returned string holds its own copy.
std::string Concat(std::string_view a, std::string_view b, std::string_view c, std::string_view d = {},
                   std::string_view e = {}) {
    std::string out;
    out.reserve(a.size() + b.size() + c.size() + d.size() + e.size());
    out.append(a).append(b).append(c).append(d).append(e);
    return out;
}

} // namespace

std::string RichTextExtensions::ToHexRGBA(const Color& color) {
    std::string hex;
    hex.reserve(8);
    AppendHexByte(hex, Channel(color.r));
    AppendHexByte(hex, Channel(color.g));
    AppendHexByte(hex, Channel(color.b));
    AppendHexByte(hex, Channel(color.a));
    return hex;
}

std::string RichTextExtensions::SetColor(std::string_view text, const Color& color) {
    return Concat("<color=#", ToHexRGBA(color), ">", text, "</color>");
}

std::string RichTextExtensions::SetSize(std::string_view text, int size) {
    return Concat("<size=#", std::to_string(size), "%>", text, "</size>");
}

std::string RichTextExtensions::SetHorizontalSpace(std::string_view text, int spacing) {
    return Concat("<space=#", std::to_string(spacing), "em>", text);
}

std::string RichTextExtensions::SetVerticalOffset(std::string_view text, int offset) {
    return Concat("<voffset=#", std::to_string(offset), "em>", text, "</voffset>");
}

std::string RichTextExtensions::SetBold(std::string_view text) {
    return Concat("<b>", text, "</b>");
}

std::string RichTextExtensions::SetUnderline(std::string_view text) {
    return Concat("<u>", text, "</u>");
}

} // namespace Zanto
