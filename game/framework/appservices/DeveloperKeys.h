#pragma once
// The developer keys the game reads (cheats, game speed). They come from one replaceable source, so the
// game code does not depend on how the keyboard is read: until a source is set no key is ever down, and
// tests set their own.

#include <functional>

namespace Zanto {

enum class DeveloperKey {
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
    Space,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    F,
    C
};

class DeveloperKeys {
public:
    DeveloperKeys() = delete;

    // Whether `key` went down this frame.
    using Source = std::function<bool(DeveloperKey key)>;

    static bool GetKeyDown(DeveloperKey key);
    // An empty source means no key is ever down.
    static void SetSource(Source source);
};

} // namespace Zanto
