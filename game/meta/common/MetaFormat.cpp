/*
 * Expands numbered placeholders in a single pass, so braces inside an inserted argument are not
 * expanded again. "{0}/{1}" with 3 and 10 gives "3/10"; a brace pair that is empty, not all digits
 * or beyond the arguments is copied as it stands.
 */
#include "game/meta/common/MetaFormat.h"

namespace Zanto::Pelko {

std::string MetaFormat::Format(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            const size_t close = pattern.find('}', i);
            if (close != std::string_view::npos && close > i + 1) {
                const std::string_view digits = pattern.substr(i + 1, close - i - 1);
                bool numeric = true;
                for (char c : digits)
                    numeric = numeric && c >= '0' && c <= '9';
                if (numeric) {
                    const size_t index = std::stoul(std::string(digits));
                    if (index < args.size()) {
                        out += args[index];
                        // Continues from the closing brace, which the loop's ++i then skips.
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

} // namespace Zanto::Pelko
