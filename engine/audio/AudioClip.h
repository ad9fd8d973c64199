#pragma once
// A sound: 16-bit PCM samples, mono or stereo, at any rate. Clips are immutable and shared: a source and
// the mixer hold the same clip through AudioClipPtr, so a clip stays alive while any voice still plays it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
    struct Key {};

public:
    // Builds a clip from interleaved samples. Bad formats (no channels, a rate of 0, a sample count that
    // is not a whole number of frames) are logged and give nullptr.
    static AudioClipPtr Create(std::string name, std::vector<int16_t> samples, int frequency, int channels);
    // Loads a WAV file; a missing or unreadable file is logged and gives nullptr.
    static AudioClipPtr Load(const std::filesystem::path& path);
    // Loads a WAV under the game's asset folder ("sounds/pop.wav"), once: later calls share the clip.
    static AudioClipPtr LoadAsset(std::string_view relativePath);
    // Where LoadAsset looks (the build's asset folder unless set; tests point it at fixtures).
    static void SetAssetRoot(std::filesystem::path root);
    static const std::filesystem::path& AssetRoot();

    AudioClip(Key, std::string name, std::vector<int16_t> samples, int frequency, int channels);

    const std::string& Name() const { return m_name; }
    int Frequency() const { return m_frequency; }
    int Channels() const { return m_channels; }
    // Sample frames (one sample per channel each).
    int Samples() const { return static_cast<int>(m_samples.size()) / m_channels; }
    // Seconds at pitch 1.
    float Length() const { return static_cast<float>(Samples()) / static_cast<float>(m_frequency); }
    const std::vector<int16_t>& Data() const { return m_samples; }

private:
    std::string m_name;
    std::vector<int16_t> m_samples;
    int m_frequency;
    int m_channels;
};

} // namespace engine
