/*
 * Translates keys between the KeyCode enum, the names used in replay text and SDL keycodes.
 * Letters, digits and function keys are converted by offset arithmetic where possible, which
 * depends on their enumerators staying consecutive and in order. The remaining names come from two
 * constant tables that serve both directions of the name lookup. An unknown name gives nullopt,
 * while an unknown SDL code gives None.
 */
#include "engine/input/KeyCode.h"

#include <SDL.h>

#include <array>
#include <cctype>
#include <string>

namespace engine {
namespace {

struct KeyName {
    KeyCode key;
    std::string_view name;
};

// The size has to match the list. A spare slot would hold None with an empty name, and an empty
// string would then be found as a key.
constexpr std::array<KeyName, 22> kNamed = {{
    {KeyCode::Space, "space"},
    {KeyCode::Return, "return"},
    {KeyCode::Escape, "escape"},
    {KeyCode::Backspace, "backspace"},
    {KeyCode::Tab, "tab"},
    {KeyCode::Delete, "delete"},
    {KeyCode::LeftArrow, "left"},
    {KeyCode::RightArrow, "right"},
    {KeyCode::UpArrow, "up"},
    {KeyCode::DownArrow, "down"},
    {KeyCode::LeftShift, "lshift"},
    {KeyCode::RightShift, "rshift"},
    {KeyCode::LeftControl, "lctrl"},
    {KeyCode::RightControl, "rctrl"},
    {KeyCode::F1, "f1"},
    {KeyCode::F2, "f2"},
    {KeyCode::F3, "f3"},
    {KeyCode::F4, "f4"},
    {KeyCode::F5, "f5"},
    {KeyCode::F6, "f6"},
    {KeyCode::F7, "f7"},
    {KeyCode::F8, "f8"},
}};

constexpr std::array<KeyName, 4> kMoreFunctionKeys = {{
    {KeyCode::F9, "f9"},
    {KeyCode::F10, "f10"},
    {KeyCode::F11, "f11"},
    {KeyCode::F12, "f12"},
}};

} // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    std::string lower(name);
    // The cast to unsigned char is required, as tolower is undefined for negative values other
    // than EOF.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.size() == 1) {
        const char c = lower[0];
        // "C" is lowered to 'c', which is 2 past 'a' and so gives A + 2, KeyCode::C.
        if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
        if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
    }
    for (const auto& k : kNamed)
        if (k.name == lower) return k.key;
    for (const auto& k : kMoreFunctionKeys)
        if (k.name == lower) return k.key;
    // "none" ends up here too, so the fallback text of KeyCodeName does not convert back to a key.
    return std::nullopt;
}

std::string_view KeyCodeName(KeyCode key) {
    // Slots 0 to 9 hold the digits and 10 to 35 the letters, the same order as Alpha0 to Z in the
    // enum. The array is static because the returned view points into it.
    static const std::array<std::string, 36> kSingle = [] {
        std::array<std::string, 36> out;
        for (int i = 0; i < 10; ++i)
            out[i] = std::string(1, static_cast<char>('0' + i));
        for (int i = 0; i < 26; ++i)
            out[10 + i] = std::string(1, static_cast<char>('a' + i));
        return out;
    }();
    const int k = static_cast<int>(key);
    if (k >= static_cast<int>(KeyCode::Alpha0) && k <= static_cast<int>(KeyCode::Z))
        return kSingle[k - static_cast<int>(KeyCode::Alpha0)];
    // Both tables must be searched, since F9 to F12 are only in the second.
    for (const auto& n : kNamed)
        if (n.key == key) return n.name;
    for (const auto& n : kMoreFunctionKeys)
        if (n.key == key) return n.name;
    return "none";
}

KeyCode KeyCodeFromSdl(int sdl) {
    // SDL gives letter and digit keys their ASCII codes, with letters in lower case, so each range
    // is consecutive and an offset is enough.
    if (sdl >= SDLK_a && sdl <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sdl - SDLK_a));
    if (sdl >= SDLK_0 && sdl <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sdl - SDLK_0));
    if (sdl >= SDLK_F1 && sdl <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sdl - SDLK_F1));
    switch (sdl) {
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_RETURN:
        return KeyCode::Return;
    // The keypad's Enter counts as Return, so callers test for one key only.
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    default:
        return KeyCode::None;
    }
}

} // namespace engine
