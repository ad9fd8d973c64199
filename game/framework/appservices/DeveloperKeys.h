#pragma once
// The developer keys the game reads (cheats, game speed, coins). They come from one replaceable source.
// The source is the engine's keyboard from the start of the run: these keys are process-wide, not a
// scene's, so nothing has to install them (a scene that did would leave every scene started without it
// deaf, and would overwrite a test's source each time it loaded). Tests may set their own source, and
// setting an empty one goes back to the keyboard.

#include "engine/input/KeyCode.h"

#include <functional>

namespace Zanto {

// The game names its developer keys with the engine's key codes (digits, space, arrows, F, C).
using DeveloperKey = engine::KeyCode;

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
