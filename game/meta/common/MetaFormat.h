#pragma once
// Designer format texts of the meta screens ("{0}/{1}", "+{0}"): each "{i}" is replaced by argument i.

#include <string>
#include <string_view>
#include <vector>

namespace Zanto::Pelko {

class MetaFormat {
public:
    MetaFormat() = delete;

    static std::string Format(std::string_view pattern, const std::vector<std::string>& args);
    static std::string Format(std::string_view pattern, int a) {
        return Format(pattern, {std::to_string(a)});
    }
    static std::string Format(std::string_view pattern, int a, int b) {
        return Format(pattern, {std::to_string(a), std::to_string(b)});
    }
};

} // namespace Zanto::Pelko
