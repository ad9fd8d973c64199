/*
 * Puts underline tags around each string and returns a new list in the same order, leaving the
 * input alone.
 */
#include "game/framework/richtext/UnderlineText.h"

#include "game/framework/richtext/RichTextExtensions.h"

namespace Zanto {

std::vector<std::string> UnderlineText::GetCodedStrings(const std::vector<std::string>& strings) const {
    std::vector<std::string> coded;
    coded.reserve(strings.size());
    for (const std::string& s : strings)
        coded.push_back(RichTextExtensions::SetUnderline(s));
    return coded;
}

} // namespace Zanto
