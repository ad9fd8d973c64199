#pragma once
// Keys the game reads (developer keys, text editing), independent of SDL's numbering.

#include <optional>
#include <string_view>

namespace engine {

enum class KeyCode {
    None = 0,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    Delete,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    Count
};

// Names as written in input replays: "a".."z", "0".."9", "space", "return", "escape", "backspace", "tab",
// "delete", "left", "right", "up", "down", "f1".."f12", "lshift", "rshift", "lctrl", "rctrl".
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
std::string_view KeyCodeName(KeyCode key);
// From an SDL keycode (SDL_Keycode); None for keys the game does not read.
KeyCode KeyCodeFromSdl(int sdlKeycode);

} // namespace engine
