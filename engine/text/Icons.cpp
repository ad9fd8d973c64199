/*
 * Maps icon names to codepoints of the icon font and offers them in two forms: as UTF-8 text to
 * put in a label, or as a sprite drawn once at a given size. Both go through Codepoint(), where 0
 * means an unknown name. Text() answers that with an empty string, MakeSprite() with a logged
 * error and null.
 */
#include "engine/text/Icons.h"

#include "engine/log/Log.h"
#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

// The array size must follow the number of entries: too small does not compile, too large adds
// entries with an empty name and codepoint 0. Some icons have two names, such as "cog" and "gear".
constexpr std::array<std::pair<std::string_view, char32_t>, 75> kIcons = {{
    {"music", 0xf001},      {"search", 0xf002},        {"heart", 0xf004},       {"star", 0xf005},
    {"star-o", 0xf006},     {"user", 0xf007},          {"check", 0xf00c},       {"times", 0xf00d},
    {"close", 0xf00d},      {"cog", 0xf013},           {"gear", 0xf013},        {"home", 0xf015},
    {"clock-o", 0xf017},    {"refresh", 0xf021},       {"repeat", 0xf01e},      {"lock", 0xf023},
    {"flag", 0xf024},       {"volume-off", 0xf026},    {"volume-down", 0xf027}, {"volume-up", 0xf028},
    {"map-marker", 0xf041}, {"tint", 0xf043},          {"arrows", 0xf047},      {"play", 0xf04b},
    {"pause", 0xf04c},      {"stop", 0xf04d},          {"arrow-left", 0xf060},  {"arrow-right", 0xf061},
    {"arrow-up", 0xf062},   {"arrow-down", 0xf063},    {"expand", 0xf065},      {"compress", 0xf066},
    {"plus", 0xf067},       {"minus", 0xf068},         {"gift", 0xf06b},        {"leaf", 0xf06c},
    {"fire", 0xf06d},       {"eye", 0xf06e},           {"warning", 0xf071},     {"calendar", 0xf073},
    {"random", 0xf074},     {"shopping-cart", 0xf07a}, {"heart-o", 0xf08a},     {"trophy", 0xf091},
    {"unlock", 0xf09c},     {"bars", 0xf0c9},          {"magic", 0xf0d0},       {"money", 0xf0d6},
    {"undo", 0xf0e2},       {"gavel", 0xf0e3},         {"hammer", 0xf0e3},      {"bolt", 0xf0e7},
    {"bell", 0xf0f3},       {"circle", 0xf111},        {"smile-o", 0xf118},     {"frown-o", 0xf119},
    {"gamepad", 0xf11b},    {"puzzle-piece", 0xf12e},  {"shield", 0xf132},      {"rocket", 0xf135},
    {"bullseye", 0xf140},   {"thumbs-up", 0xf164},     {"sun-o", 0xf185},       {"moon-o", 0xf186},
    {"paw", 0xf1b0},        {"cube", 0xf1b2},          {"cubes", 0xf1b3},       {"bomb", 0xf1e2},
    {"diamond", 0xf219},    {"battery-full", 0xf240},  {"hourglass", 0xf254},   {"hand-pointer-o", 0xf25a},
    {"arrows-v", 0xf07d},   {"arrows-h", 0xf07e},      {"eyedropper", 0xf1fb},
}};

} // namespace

// A linear search for the exact, case-sensitive name.
char32_t Icons::Codepoint(std::string_view name) {
    for (const auto& [n, cp] : kIcons)
        if (n == name) return cp;
    return 0;
}

std::string Icons::Text(std::string_view name) {
    std::string out;
    if (char32_t cp = Codepoint(name)) AppendUtf8(out, cp);
    return out;
}

// The views point at string literals, so they stay valid for the whole run. Icons with two names
// appear under both.
std::vector<std::string_view> Icons::Names() {
    std::vector<std::string_view> out;
    for (const auto& [n, cp] : kIcons)
        out.push_back(n);
    return out;
}

std::shared_ptr<Sprite> Icons::MakeSprite(std::string_view name, int pixelSize) {
    const char32_t cp = Codepoint(name);
    if (!cp) {
        Log::Error("There is no icon named '" + std::string(name) + "'.");
        return nullptr;
    }
    // IconFile() is -1 when the font is missing, and Font() answers that with null, so the one
    // check below covers both a missing font and one that does not open.
    TTF_Font* font = Fonts::Font(Fonts::IconFile(), pixelSize);
    if (!font) {
        Log::Error("The icon font is missing (install fonts-font-awesome); icon '" + std::string(name) +
                   "' is not drawn.");
        return nullptr;
    }
    SDL_Surface* glyph =
        TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
    if (!glyph) return nullptr;
    // Crop to the glyph's own box and centre it in a square, so an icon fills a square image evenly.
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(font, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance);
    // At least 1, so an empty glyph box still gives a valid texture size.
    const int w = std::max(1, maxx - minx), h = std::max(1, maxy - miny);
    // The 2 extra pixels leave a clear border of at least one on every side. A glyph 14 wide and
    // 10 high gets side 16 and is placed at (1, 3).
    const int side = std::max(w, h) + 2;
    auto texture = Texture::Create(side, side);
    // The rendered surface has its baseline at the font's ascent, and maxy counts up from the
    // baseline, so the glyph's top row is ascent - maxy: with ascent 14 and maxy 12, row 2.
    SDL_Rect src{std::max(0, minx), std::max(0, TTF_FontAscent(font) - maxy), w, h};
    SDL_Rect dst{(side - w) / 2, (side - h) / 2, w, h};
    // Copies the glyph's alpha unchanged instead of blending it into the new texture.
    SDL_SetSurfaceBlendMode(glyph, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(glyph, &src, &texture->Surface(), &dst);
    texture->MarkChanged();
    // The texture holds its own copy of the pixels by now, so the rendered surface can go.
    SDL_FreeSurface(glyph);
    return Sprite::FromTexture(texture, "icon/" + std::string(name));
}

} // namespace engine
