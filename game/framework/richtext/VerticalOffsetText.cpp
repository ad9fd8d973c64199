/*
 * Wraps each string in an offset tag, using the em value at the same position.
 */
#include "game/framework/richtext/VerticalOffsetText.h"

#include "game/framework/richtext/RichTextExtensions.h"

namespace Zanto {

std::vector<std::string> VerticalOffsetText::GetCodedStrings(const std::vector<std::string>& strings) const {
    // Throws when verticalOffsets is too short, so the loop cannot read past its end.
    RequireEntries("VerticalOffsetText", "verticalOffsets", verticalOffsets, strings.size());
    std::vector<std::string> coded;
    coded.reserve(strings.size());
    for (size_t i = 0; i < strings.size(); ++i)
        coded.push_back(RichTextExtensions::SetVerticalOffset(strings[i], verticalOffsets[i]));
    return coded;
}

} // namespace Zanto
