/*
 * Pairs strings and colours by position and returns the coloured copies as a new list.
 */
#include "game/framework/richtext/ColoredText.h"

#include "game/framework/richtext/RichTextExtensions.h"

namespace Zanto {

std::vector<std::string> ColoredText::GetCodedStrings(const std::vector<std::string>& strings) const {
    // Throws before any indexing, so wantedColors[i] below stays in range.
    RequireEntries("ColoredText", "wantedColors", wantedColors, strings.size());
    std::vector<std::string> coded;
    coded.reserve(strings.size());
    for (size_t i = 0; i < strings.size(); ++i)
        coded.push_back(RichTextExtensions::SetColor(strings[i], wantedColors[i]));
    return coded;
}

} // namespace Zanto
