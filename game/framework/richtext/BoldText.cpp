/*
 * Puts bold tags around each string and returns a new list in the same order; an empty list stays
 * empty.
 */
#include "game/framework/richtext/BoldText.h"

#include "game/framework/richtext/RichTextExtensions.h"

namespace Zanto {

std::vector<std::string> BoldText::GetCodedStrings(const std::vector<std::string>& strings) const {
    std::vector<std::string> coded;
    coded.reserve(strings.size());
    for (const std::string& s : strings)
        coded.push_back(RichTextExtensions::SetBold(s));
    return coded;
}

} // namespace Zanto
