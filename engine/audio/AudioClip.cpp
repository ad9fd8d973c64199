/*
 * Turns WAV files or raw samples into shared clips. LoadAsset tries the cache, then goes through
 * Load to Create, which checks the format; a null from either is passed back to the caller.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/WavFile.h"
#include "engine/log/Log.h"

#include <map>

#ifndef VANTOR_ASSET_DIR
#define VANTOR_ASSET_DIR "assets"
#endif

namespace engine {

namespace {

std::filesystem::path& Root() {
    static std::filesystem::path root = VANTOR_ASSET_DIR;
    return root;
}

// The transparent comparator lets LoadAsset search with a string_view without building a string.
std::map<std::string, AudioClipPtr, std::less<>>& Cache() {
    static std::map<std::string, AudioClipPtr, std::less<>> cache;
    return cache;
}

} // namespace

AudioClip::AudioClip(Key, std::string name, std::vector<int16_t> samples, int frequency, int channels)
    : m_name(std::move(name)), m_samples(std::move(samples)), m_frequency(frequency), m_channels(channels) {}

AudioClipPtr AudioClip::Create(std::string name, std::vector<int16_t> samples, int frequency, int channels) {
    // The channel test must come before the modulo, which would divide by zero for 0 channels.
    // Five samples in stereo are refused, while an empty vector passes as a clip of length 0.
    if (channels < 1 || channels > 2 || frequency <= 0 ||
        samples.size() % static_cast<size_t>(channels) != 0) {
        Log::Error("Audio clip '" + name + "' has a bad format: " + std::to_string(channels) +
                   " channel(s), " + std::to_string(frequency) + " Hz, " + std::to_string(samples.size()) +
                   " samples");
        return nullptr;
    }
    return std::make_shared<const AudioClip>(Key{}, std::move(name), std::move(samples), frequency, channels);
}

AudioClipPtr AudioClip::Load(const std::filesystem::path& path) {
    PcmData pcm;
    std::string error;
    if (!WavFile::Read(path, pcm, error)) {
        Log::Error("Could not load the sound " + error);
        return nullptr;
    }
    return Create(path.stem().string(), std::move(pcm.samples), pcm.frequency, pcm.channels);
}

AudioClipPtr AudioClip::LoadAsset(std::string_view relativePath) {
    auto& cache = Cache();
    // The key is the path text as given, so two spellings of one path load two clips.
    if (auto it = cache.find(relativePath); it != cache.end()) return it->second;
    AudioClipPtr clip = Load(Root() / relativePath);
    // Failures are not cached, so a file fixed while the game runs loads on the next try.
    if (clip) cache.emplace(std::string(relativePath), clip);
    return clip;
}

void AudioClip::SetAssetRoot(std::filesystem::path root) {
    Root() = std::move(root);
    // Keys are relative to the root, so old entries would answer for files under the new one.
    // Clips in use survive through their own pointers.
    Cache().clear();
}

const std::filesystem::path& AudioClip::AssetRoot() {
    return Root();
}

} // namespace engine
