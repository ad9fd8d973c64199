/*
 * Makes clips from samples in memory or from a WAV file's headers, and puts off reading a file's
 * samples until Decode() or Data() first asks for them. Create() and Load() check their input
 * before constructing, as the constructors check nothing themselves. LoadAsset() adds a cache
 * keyed by the relative path on top of Load(), tied to the current root folder.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/WavFile.h"
#include "engine/log/Log.h"

#include <limits>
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

// std::less<> lets find() take a string_view without building a string.
std::map<std::string, AudioClipPtr, std::less<>>& Cache() {
    static std::map<std::string, AudioClipPtr, std::less<>> cache;
    return cache;
}

} // namespace

// Needs channels above 0. Members are set in the order the class declares them, so m_frames reads
// the size before m_samples takes the vector; 6 stereo samples give 3 frames.
AudioClip::AudioClip(Key, std::string name, std::vector<int16_t> samples, int frequency, int channels)
    : m_name(std::move(name)), m_frequency(frequency), m_channels(channels),
      m_frames(static_cast<int>(samples.size()) / channels), m_samples(std::move(samples)) {}

AudioClip::AudioClip(Key, std::string name, std::filesystem::path file, int frequency, int channels,
                     int frames)
    : m_name(std::move(name)), m_file(std::move(file)), m_frequency(frequency), m_channels(channels),
      m_frames(frames) {}

const std::string& AudioClip::Decode() const {
    // A clip made from samples has no file and never sets an error, so this returns empty text.
    if (m_file.empty()) return m_readError;
    // Threads that arrive during the read wait for it; afterwards the samples and the error no
    // longer change, so they are read without a lock.
    std::call_once(m_read, [this] {
        WavLayout layout;
        std::string error;
        // Read again: the file may have changed since its headers were read.
        if (!WavFile::ReadLayout(m_file, layout, error) || layout.frequency != m_frequency ||
            layout.channels != m_channels || layout.frames != static_cast<uint64_t>(m_frames) ||
            !WavFile::ReadSamples(m_file, layout, m_samples, error)) {
            // Empty error text is taken to mean that the headers no longer match the stored format
            // or length.
            m_readError = error.empty() ? m_file.string() + " changed after it was loaded" : error;
            // The silence has full length because the mixer indexes by Samples() and Channels(),
            // not by the vector's size.
            m_samples.assign(static_cast<size_t>(m_frames) * static_cast<size_t>(m_channels), 0);
        }
    });
    return m_readError;
}

const std::vector<int16_t>& AudioClip::Data() const {
    Decode();
    return m_samples;
}

AudioClipPtr AudioClip::Create(std::string name, std::vector<int16_t> samples, int frequency, int channels) {
    // The channel test comes first, so the remainder below never divides by zero.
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
    WavLayout layout;
    std::string error;
    if (!WavFile::ReadLayout(path, layout, error)) {
        Log::Error("Could not load the sound " + error);
        return nullptr;
    }
    // Frames are counted in 64 bits in the file layout but kept as an int in the clip.
    if (layout.frames > static_cast<uint64_t>(std::numeric_limits<int>::max())) {
        Log::Error("Could not load the sound " + path.string() + ": it is too long");
        return nullptr;
    }
    return std::make_shared<const AudioClip>(Key{}, path.stem().string(), path, layout.frequency,
                                             layout.channels, static_cast<int>(layout.frames));
}

AudioClipPtr AudioClip::LoadAsset(std::string_view relativePath) {
    auto& cache = Cache();
    if (auto it = cache.find(relativePath); it != cache.end()) return it->second;
    AudioClipPtr clip = Load(Root() / relativePath);
    // Failures are not cached, so a file fixed while the game runs loads on the next try.
    if (clip) cache.emplace(std::string(relativePath), clip);
    return clip;
}

void AudioClip::SetAssetRoot(std::filesystem::path root) {
    Root() = std::move(root);
    // The same relative path may name another file under the new root. Clips still held elsewhere
    // stay alive through their shared pointers.
    Cache().clear();
}

const std::filesystem::path& AudioClip::AssetRoot() {
    return Root();
}

} // namespace engine
