/*
 * Prefixes each string with a space tag sized by the entry at the same position.
 */
#include "game/framework/richtext/HorizontalSpaceText.h"

#include "game/framework/richtext/RichTextExtensions.h"

namespace Zanto {

std::vector<std::string> HorizontalSpaceText::GetCodedStrings(const std::vector<std::string>& strings) const {
    // Throws when spacings is too short, so the loop can index both lists with i.
    RequireEntries("HorizontalSpaceText", "spacings", spacings, strings.size());
    std::vector<std::string> coded;
    coded.reserve(strings.size());
    for (size_t i = 0; i < strings.size(); ++i)
        coded.push_back(RichTextExtensions::SetHorizontalSpace(strings[i], spacings[i]));
    return coded;
}

} // namespace Zanto
