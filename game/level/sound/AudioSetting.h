#pragma once
// One sound as a designer describes it: a clip, its volume and its pitch. Sound tables and tile kinds hold
// these and hand them to SoundManager::Play. In an asset it is an object, every part optional:
//
//     "stackBlastAudio": { "audioClip": "sounds/stack_blast.wav", "volumn": 0.8, "pitch": 1.1 }
//
// An absent (or null) setting has no clip, so playing it does nothing.

#include <memory>
#include <string_view>

namespace engine {
class AudioClip;
class AssetReader;
} // namespace engine

namespace Zanto::Vantor {

struct AudioSetting {
    std::shared_ptr<const engine::AudioClip> audioClip;
    float volumn = 1.0f;
    float pitch = 1.0f;
};

// Reads `field` of the asset. The clip is a WAV path under the assets folder; a path that leaves that
// folder or names no readable WAV, a volume outside [0, 1] or a pitch outside [-3, 3] raises
// engine::ConfigError naming the file and the field.
AudioSetting ReadAudioSetting(const engine::AssetReader& reader, std::string_view field);

} // namespace Zanto::Vantor
