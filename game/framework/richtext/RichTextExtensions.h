#pragma once
// Builders that wrap a text in one rich-text tag. Above all they colour key words of log lines: the word
// "Failed" of every failed lookup is SetColor(..., Color::Red()).

#include "game/framework/richtext/Color.h"

#include <string>
#include <string_view>

namespace Zanto {

class RichTextExtensions {
public:
    RichTextExtensions() = delete;

    // "<color=#RRGGBBAA>text</color>": each channel x 255, rounded, within 0..255, upper-case hex.
    static std::string SetColor(std::string_view text, const Color& color);
    // "<size=#150%>text</size>"
    static std::string SetSize(std::string_view text, int size);
    // "<space=#2em>text" (the tag has no closing form)
    static std::string SetHorizontalSpace(std::string_view text, int spacing);
    // "<voffset=#3em>text</voffset>"
    static std::string SetVerticalOffset(std::string_view text, int offset);
    static std::string SetBold(std::string_view text);
    static std::string SetUnderline(std::string_view text);

    // The eight hex digits SetColor writes.
    static std::string ToHexRGBA(const Color& color);
};

} // namespace Zanto
