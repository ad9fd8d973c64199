#pragma once
// Fills a designer's text pattern such as "Level {0}" or "{0} of {1}". Placeholders are {index},
// {index,width} (right-aligned in width characters, left-aligned when negative) and {index:format}, whose
// format part is ignored since every argument is already a text; "{{" and "}}" write single braces.
// A pattern that names a missing argument or does not parse is refused with the reason, so a caller can
// leave its label as it was instead of showing half a text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zanto {

class TextPattern {
public:
    TextPattern() = delete;

    // The filled text, or none with `error` saying why.
    static std::optional<std::string> Format(std::string_view pattern, const std::vector<std::string>& args,
                                             std::string& error);
};

} // namespace Zanto
