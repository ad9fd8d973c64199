#pragma once
// A sound: 16-bit PCM samples, mono or stereo, at any rate. Clips are immutable and shared: a source and
// the mixer hold the same clip through AudioClipPtr, so a clip stays alive while any voice still plays it.
// A clip loaded from a file knows its format and length from the file's headers; its samples are read
// when they are first needed (a sound that is never heard, or heard only by the silent headless mixer,
// is never read).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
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
    // Loads a WAV file's headers; a missing file or one that is not a WAV the game plays is logged and
    // gives nullptr. The samples are read by the first Data() or Decode().
    static AudioClipPtr Load(const std::filesystem::path& path);
    // Loads a WAV under the game's asset folder ("sounds/pop.wav"), once: later calls share the clip.
    static AudioClipPtr LoadAsset(std::string_view relativePath);
    // Where LoadAsset looks (the build's asset folder unless set; tests point it at fixtures).
    static void SetAssetRoot(std::filesystem::path root);
    static const std::filesystem::path& AssetRoot();

    AudioClip(Key, std::string name, std::vector<int16_t> samples, int frequency, int channels);
    AudioClip(Key, std::string name, std::filesystem::path file, int frequency, int channels, int frames);

    const std::string& Name() const { return m_name; }
    int Frequency() const { return m_frequency; }
    int Channels() const { return m_channels; }
    // Sample frames (one sample per channel each).
    int Samples() const { return m_frames; }
    // Seconds at pitch 1.
    float Length() const { return static_cast<float>(Samples()) / static_cast<float>(m_frequency); }
    // The interleaved samples, Samples() × Channels() of them, read from the file on the first call (from
    // any thread). A file that can no longer be read gives silence; Decode() says why.
    const std::vector<int16_t>& Data() const;
    // Reads the samples now when they are not yet read; the reason when they could not be (then the clip
    // plays silence), else empty. Safe from any thread; it does not log.
    const std::string& Decode() const;

private:
    std::string m_name;
    std::filesystem::path m_file; // empty for a clip made from samples
    int m_frequency;
    int m_channels;
    int m_frames;
    mutable std::once_flag m_read;
    mutable std::vector<int16_t> m_samples;
    mutable std::string m_readError;
};

} // namespace engine
