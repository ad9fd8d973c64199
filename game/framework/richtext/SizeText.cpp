/*
 * Wraps each string in a size tag, using the percentage at the same position.
 */
#include "game/framework/richtext/SizeText.h"

#include "game/framework/richtext/RichTextExtensions.h"

namespace Zanto {

std::vector<std::string> SizeText::GetCodedStrings(const std::vector<std::string>& strings) const {
    // Throws when sizes is shorter than the list, before any entry is read.
    RequireEntries("SizeText", "sizes", sizes, strings.size());
    std::vector<std::string> coded;
    coded.reserve(strings.size());
    for (size_t i = 0; i < strings.size(); ++i)
        coded.push_back(RichTextExtensions::SetSize(strings[i], sizes[i]));
    return coded;
}

} // namespace Zanto
