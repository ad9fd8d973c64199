#include "engine/text/Fonts.h"

#include "engine/log/Log.h"
#include "engine/storage/FileBytes.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <unordered_map>

namespace engine {
namespace {

// Index order matters: the chains below refer to these slots.
constexpr const char* kCandidates[] = {
    "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf",
    "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf",
};
constexpr int kIcons = 4;

struct State {
    bool initialised = false;
    std::vector<std::string> files; // slot -> path ("" when missing)
    // slot -> the file's bytes, read once when a size of it is first opened: every size is opened from
    // memory, instead of reading the file again in small pieces for each.
    std::vector<std::vector<uint8_t>> bytes;
    std::map<std::pair<int, int>, TTF_Font*> fonts;
    std::unordered_map<uint64_t, int> chosen; // (face, cp) -> file
    ~State() {
        for (auto& [key, font] : fonts)
            if (font) TTF_CloseFont(font);
        if (initialised && TTF_WasInit()) TTF_Quit();
    }
};

State& S() {
    static State s;
    if (!s.initialised) {
        s.initialised = true;
        if (!TTF_WasInit() && TTF_Init() != 0)
            Log::Error(std::string("Could not start the font system: ") + TTF_GetError());
        for (const char* path : kCandidates)
            s.files.push_back(std::filesystem::exists(path) ? path : "");
        s.bytes.resize(s.files.size());
        if (s.files[0].empty() && s.files[2].empty())
            Log::Error(
                "No text font found: install fonts-comfortaa or fonts-dejavu-core. Labels stay empty.");
    }
    return s;
}

} // namespace

const std::vector<std::string>& Fonts::Files() {
    return S().files;
}

bool Fonts::Available() {
    const State& s = S();
    return !s.files[0].empty() || !s.files[2].empty();
}

int Fonts::IconFile() {
    return S().files[kIcons].empty() ? -1 : kIcons;
}

TTF_Font* Fonts::Font(int file, int pixelSize) {
    State& s = S();
    if (file < 0 || file >= static_cast<int>(s.files.size()) || s.files[file].empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_pair(file, pixelSize);
    if (auto it = s.fonts.find(key); it != s.fonts.end()) return it->second;
    std::vector<uint8_t>& bytes = s.bytes[static_cast<size_t>(file)];
    if (bytes.empty()) bytes = ReadFileBytes(s.files[file]).value_or(std::vector<uint8_t>{});
    TTF_Font* font = nullptr;
    if (bytes.empty()) {
        Log::Error("Could not read the font " + s.files[file] + ".");
    } else if (SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))) {
        font = TTF_OpenFontRW(rw, 1, pixelSize);
        if (!font) Log::Error("Could not open the font " + s.files[file] + ": " + TTF_GetError());
        // Unhinted: text is drawn at the size the scaled canvas asks for, where the font's hinting
        // program changes little that shows, and it ran for every glyph at start.
        if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    s.fonts[key] = font;
    return font;
}

int Fonts::FileFor(FontFace face, char32_t cp) {
    State& s = S();
    // Face in the upper 32 bits, code point in the lower: face 1 with 0x41 gives 0x100000041.
    const uint64_t key = (static_cast<uint64_t>(face) << 32) | cp;
    if (auto it = s.chosen.find(key); it != s.chosen.end()) return it->second;
    const int regular[] = {0, 2, kIcons};
    // Bold tries the other bold file before the regular ones, so a borrowed character keeps its
    // weight where possible.
    const int bold[] = {1, 3, 0, 2, kIcons};
    int found = -1;
    auto tryFile = [&](int f) {
        if (found >= 0) return;
        // The size matters little here; the font is opened only to ask whether it has the glyph.
        TTF_Font* font = Font(f, 16);
        if (font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp))) found = f;
    };
    if (face == FontFace::Bold)
        for (int f : bold)
            tryFile(f);
    else
        for (int f : regular)
            tryFile(f);
    // Nothing has it: draw the first face's missing-glyph box rather than nothing.
    if (found < 0) found = face == FontFace::Bold && !s.files[1].empty() ? 1 : (!s.files[0].empty() ? 0 : 2);
    // The fallback ends at slot 2 without checking that it exists, so an empty path is turned into
    // -1 here.
    if (s.files[found].empty()) found = -1;
    s.chosen[key] = found;
    return found;
}

} // namespace engine
