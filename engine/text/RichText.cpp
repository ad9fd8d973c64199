/*
 * Turns a tagged string into runs, each holding plain text in one style with an optional gap
 * before it. Parse finds the tags and feeds plain text and tags in order to a Parser, which keeps
 * a separate counter or stack for each kind of tag, so different kinds may close in any order.
 * Refresh derives the current style from those, and Text stamps it on the next run. Strip joins
 * the text of the same runs, so it agrees with Parse on what counts as a tag.
 */
#include "engine/text/RichText.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

// The whole string has to be a number: "12" reads, while "12px" and "" fail. isfinite is needed
// because from_chars accepts "inf" and "nan". `out` may already be written when the result is
// false.
bool Number(std::string_view s, float& out) {
    if (!s.empty() && s.front() == '#') s.remove_prefix(1); // the framework writes "#N"
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

std::string_view Unquote(std::string_view v) {
    // The size check keeps a single quote character from matching itself as both ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Names are case sensitive.
std::optional<Color> NamedColor(std::string_view v) {
    if (v == "white") return Color::White();
    if (v == "black") return Color::Black();
    if (v == "red") return Color::Red();
    if (v == "green") return Color::Green();
    if (v == "blue") return Color::Blue();
    if (v == "yellow") return Color::Yellow();
    if (v == "orange") return Color::FromBytes(255, 128, 0);
    if (v == "purple") return Color::FromBytes(160, 32, 240);
    return std::nullopt;
}

// An em measure: "Nem" (or "#Nem"); a plain number is also taken as em.
bool Em(std::string_view v, float& out) {
    if (v.ends_with("em")) v.remove_suffix(2);
    return Number(v, out);
}

struct Parser {
    std::vector<TextRun> runs;
    TextStyle style;
    // Counters rather than flags, so in "<b><b>x</b>y</b>" the y is still bold.
    int bold = 0, underline = 0;
    std::vector<Color> colors;
    // The innermost size replaces the outer one instead of multiplying with it: 50% inside 50%
    // gives 0.5, not 0.25.
    std::vector<std::pair<float, float>> sizes; // (scale, pixels)
    std::vector<float> voffsets;
    float pendingSpace = 0.0f;

    void Refresh() {
        style.bold = bold > 0;
        style.underline = underline > 0;
        style.color = colors.empty() ? std::nullopt : std::optional<Color>(colors.back());
        style.sizeScale = sizes.empty() ? 1.0f : sizes.back().first;
        style.sizePixels = sizes.empty() ? 0.0f : sizes.back().second;
        style.voffsetEm = voffsets.empty() ? 0.0f : voffsets.back();
    }
    void Text(std::string_view t) {
        if (t.empty()) return;
        // A gap can only sit in front of a run, so a pending one forces a new run even when the
        // style is the same. Without a gap, "a<b></b>b" ends up as one run, "ab".
        if (!runs.empty() && runs.back().style == style && pendingSpace == 0.0f) {
            runs.back().text += t;
            return;
        }
        runs.push_back(TextRun{std::string(t), style, pendingSpace});
        pendingSpace = 0.0f;
    }
    // Applies a tag; false when it is not a tag we know (it is then shown as text).
    bool Tag(std::string_view tag) {
        if (tag == "b") return ++bold, Refresh(), true;
        // A closing tag with nothing open is still a known tag: the counter stays at 0 and the tag
        // is not shown.
        if (tag == "/b") return bold = bold > 0 ? bold - 1 : 0, Refresh(), true;
        if (tag == "u") return ++underline, Refresh(), true;
        if (tag == "/u") return underline = underline > 0 ? underline - 1 : 0, Refresh(), true;
        if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
            return Refresh(), true;
        }
        if (tag == "/size") {
            if (!sizes.empty()) sizes.pop_back();
            return Refresh(), true;
        }
        if (tag == "/voffset") {
            if (!voffsets.empty()) voffsets.pop_back();
            return Refresh(), true;
        }
        const size_t eq = tag.find('=');
        if (eq == std::string_view::npos) return false;
        const std::string_view name = tag.substr(0, eq);
        const std::string_view value = Unquote(tag.substr(eq + 1));
        if (name == "color") {
            std::optional<Color> c = value.starts_with('#') ? Color::FromHex(value) : NamedColor(value);
            if (!c) return false;
            colors.push_back(*c);
            return Refresh(), true;
        }
        if (name == "size") {
            float n = 0.0f;
            if (value.ends_with('%')) {
                // 0% is accepted, but a pixel size of 0 is refused below, because sizePixels 0
                // stands for "no absolute size".
                if (!Number(value.substr(0, value.size() - 1), n) || n < 0.0f) return false;
                sizes.emplace_back(n / 100.0f, 0.0f);
            } else {
                std::string_view px = value.ends_with("px") ? value.substr(0, value.size() - 2) : value;
                if (!Number(px, n) || n <= 0.0f) return false;
                sizes.emplace_back(1.0f, n);
            }
            return Refresh(), true;
        }
        if (name == "space") {
            float n = 0.0f;
            if (!Em(value, n)) return false;
            // Gaps add up: 1em followed by 0.5em puts 1.5 em before the next text. The gap is not
            // part of the style, so no Refresh is needed.
            pendingSpace += n;
            return true;
        }
        if (name == "voffset") {
            float n = 0.0f;
            if (!Em(value, n)) return false;
            voffsets.push_back(n);
            return Refresh(), true;
        }
        return false;
    }
};

} // namespace

std::vector<TextRun> RichText::Parse(std::string_view text) {
    Parser p;
    // `plainStart` is the first character not yet handed to Text; `i` is the scan position.
    size_t i = 0, plainStart = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const size_t close = text.find('>', i + 1);
        const size_t nextOpen = text.find('<', i + 1);
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            ++i; // a lone '<' is text
            continue;
        }
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        // The text before a tag keeps the style it was written in. Tag() changes nothing when it fails,
        // and an unknown tag then stays in the plain text.
        p.Text(text.substr(plainStart, i - plainStart));
        // For "a<x>b" the tag fails, plainStart stays at the '<', and "<x>b" later joins the run
        // that holds "a".
        plainStart = p.Tag(tag) ? close + 1 : i;
        i = close + 1;
    }
    p.Text(text.substr(plainStart));
    // A gap at the very end has no text to lead, so an empty run carries it.
    if (p.pendingSpace != 0.0f) p.runs.push_back(TextRun{std::string(), p.style, p.pendingSpace});
    return p.runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    for (const auto& run : Parse(text))
        out += run.text;
    return out;
}

} // namespace engine
