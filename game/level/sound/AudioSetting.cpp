/*
 * Reads one sound description from an asset and checks each part while reading. A missing object
 * or part keeps the struct's defaults, while a bad value ends in the reader's Fail, so callers
 * need no checks of their own.
 */
#include "game/level/sound/AudioSetting.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/AssetReader.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Zanto::Vantor {

namespace {

constexpr const char* kClip = "audioClip";

std::shared_ptr<const engine::AudioClip> ReadClip(const engine::AssetReader& setting) {
    const std::string given = setting.String(kClip, "");
    if (given.empty()) return nullptr;
    // Clips come from the game's own sound folder; a designer path must not reach outside it.
    const std::filesystem::path path = std::filesystem::path(given).lexically_normal();
    // Tested after normalising: "sounds/../../a.wav" becomes "../a.wav" and is refused, while
    // "sounds/../a.wav" becomes "a.wav" and passes.
    if (path.is_absolute() || path.empty() || *path.begin() == "..")
        setting.Fail(kClip, "'" + given + "' is not a path inside the assets folder");
    engine::AudioClipPtr clip = engine::AudioClip::LoadAsset(path.generic_string());
    if (!clip) setting.Fail(kClip, "'" + given + "' is not a readable WAV file");
    return clip;
}

float ReadRanged(const engine::AssetReader& setting, const char* field, float defaultValue, float min,
                 float max, const char* range) {
    const float value = setting.Float(field, defaultValue);
    // Both bounds are allowed: a volume of 0 or 1 passes, 1.2 fails.
    if (value < min || value > max) setting.Fail(field, std::string("must lie between ") + range);
    return value;
}

} // namespace

AudioSetting ReadAudioSetting(const engine::AssetReader& reader, std::string_view field) {
    AudioSetting setting;
    std::optional<engine::AssetReader> object = reader.OptionalObject(field);
    if (!object) return setting;
    setting.audioClip = ReadClip(*object);
    setting.volumn = ReadRanged(*object, "volumn", setting.volumn, 0.0f, 1.0f, "0 and 1");
    // The range in the message is plain text, so it has to be changed together with kMinPitch and
    // kMaxPitch.
    setting.pitch = ReadRanged(*object, "pitch", setting.pitch, engine::AudioSource::kMinPitch,
                               engine::AudioSource::kMaxPitch, "-3 and 3");
    return setting;
}

} // namespace Zanto::Vantor
