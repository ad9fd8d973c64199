#pragma once
// One sound as a designer sets it: a clip (may be none) with its volume and pitch. Tile kinds and the
// sound table carry these; SoundManager plays them.

#include "engine/audio/AudioClip.h"

namespace Zanto::Vantor {

struct AudioSetting {
    engine::AudioClipPtr audioClip;
    float volumn = 1.0f;
    float pitch = 1.0f;
};

} // namespace Zanto::Vantor
