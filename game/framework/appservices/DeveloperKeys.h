#pragma once
// The developer keys the game reads (cheats, game speed, coins). They come from one replaceable source.
// The source is the engine's keyboard from the start of the run: these keys are process-wide, not a
// scene's, so nothing has to install them (a scene that did would leave every scene started without it
// deaf, and would overwrite a test's source each time it loaded). Tests may set their own source, and
// setting an empty one goes back to the keyboard.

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
    // An empty source means the engine's keyboard again.
    static void SetSource(Source source);
    // The default source: engine::Input::GetKeyDown of the matching key.
    static bool EngineKeyDown(DeveloperKey key);
};

} // namespace Zanto
