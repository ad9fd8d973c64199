/*
 * Expands a pattern in one pass from left to right. Each turn of the loop handles one literal
 * byte, one doubled brace or one whole placeholder, and moves i past it. Inserted values go
 * straight to the output and are not scanned again, so braces inside them stay as they are. A
 * failure sets the error and drops the partial output.
 */
#include "game/framework/richtext/TextPattern.h"

#include "engine/text/Utf8.h"

#include <charconv>
#include <cstdlib>

namespace Zanto {
namespace {

// Reads a whole decimal number (optionally negative) from `text`; false for anything else.
bool ParseInt(std::string_view text, bool allowSign, int& out) {
    if (text.empty()) return false;
    if (!allowSign && text.front() == '-') return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // from_chars stops at the first character it cannot use, so the end must be reached too: "1x"
    // is refused, as is a number too large for int.
    return ec == std::errc{} && ptr == end;
}

} // namespace

std::optional<std::string> TextPattern::Format(std::string_view pattern, const std::vector<std::string>& args,
                                               std::string& error) {
    std::string out;
    out.reserve(pattern.size());
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            error = "unmatched '}' at position " + std::to_string(i);
            return std::nullopt;
        }
        // Copying single bytes keeps UTF-8 whole, since no byte of a multi-byte character equals a
        // brace.
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        // Doubled braces are tested before placeholders, so "{{0}}" writes "{0}" and uses no
        // argument.
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        const size_t close = pattern.find('}', i + 1);
        if (close == std::string_view::npos) {
            error = "unclosed '{' at position " + std::to_string(i);
            return std::nullopt;
        }
        std::string_view inside = pattern.substr(i + 1, close - i - 1);
        // The format part may hold anything but braces; the width sits before it.
        if (const size_t colon = inside.find(':'); colon != std::string_view::npos)
            inside = inside.substr(0, colon);
        // For "{0,-6:x}" the format part is already cut off, leaving "0,-6": index 0 and width -6.
        std::string_view indexText = inside, widthText;
        if (const size_t comma = inside.find(','); comma != std::string_view::npos) {
            indexText = inside.substr(0, comma);
            widthText = inside.substr(comma + 1);
        }
        int index = 0, width = 0;
        if (!ParseInt(indexText, false, index)) {
            error =
                "placeholder '{" + std::string(pattern.substr(i + 1, close - i - 1)) + "}' is not {number}";
            return std::nullopt;
        }
        // An empty width, as in "{0,}", is accepted and stays 0, which adds no padding.
        if (!widthText.empty() && !ParseInt(widthText, true, width)) {
            error = "placeholder '{" + std::string(pattern.substr(i + 1, close - i - 1)) +
                    "}' has a width that is not a number";
            return std::nullopt;
        }
        // The index cannot be negative, since ParseInt refused a sign, so the cast keeps its
        // value.
        if (static_cast<size_t>(index) >= args.size()) {
            error = "placeholder {" + std::to_string(index) + "} but only " + std::to_string(args.size()) +
                    " value(s) given";
            return std::nullopt;
        }
        const std::string& value = args[static_cast<size_t>(index)];
        // Width counts characters, not bytes, so accented names line up too.
        const size_t length = engine::CountUtf8(value);
        const size_t wanted = static_cast<size_t>(std::abs(width));
        const std::string pad = length < wanted ? std::string(wanted - length, ' ') : std::string();
        // "abc" becomes "  abc" with width 5 and "abc  " with width -5; a value longer than the
        // width is not cut.
        out += width < 0 ? value + pad : pad + value;
        i = close + 1;
    }
    return out;
}

} // namespace Zanto
