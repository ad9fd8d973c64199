#pragma once
// The one way the board's tiles make sounds. Every tile sound goes through here, so the board does not
// depend on how the sound service is reached.

#include "game/level/sound/AudioSetting.h"

#include <functional>
#include <string_view>

namespace Zanto::Vantor {

class BoardSounds {
public:
    BoardSounds() = delete;

    // A tile kind's sound, with a pitch change (0: as set).
    static void Play(const AudioSetting& setting, float pitchChange = 0.0f);
    // A sound of the sound table, by its field name ("stackBlastAudio", "megaStackBlastAudio",
    // "hugeFeedbackAudio", "comboFeedbackAudio").
    static void PlayTableSound(std::string_view name);

    // Tests watch the sounds through this; none in the game.
    using Listener =
        std::function<void(const AudioSetting* setting, std::string_view tableName, float pitch)>;
    static void SetListener(Listener listener);
};

} // namespace Zanto::Vantor
