#pragma once
// Small UTF-8 helpers for text layout and text fields.

#include <string>
#include <string_view>

namespace engine {

// Decodes the code point at `i` and moves `i` past it; a broken sequence reads as U+FFFD, one byte at a time.
char32_t DecodeUtf8(std::string_view text, size_t& i);
void AppendUtf8(std::string& out, char32_t cp);
// Removes the last code point (for backspace).
void PopUtf8(std::string& text);
size_t CountUtf8(std::string_view text);

} // namespace engine
