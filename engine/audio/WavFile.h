#pragma once
// Reading and writing 16-bit PCM WAV files: the only sound format the game ships (see tools/soundgen).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct PcmData {
    std::vector<int16_t> samples; // interleaved
    int frequency = 0;
    int channels = 0;
};

// Where a file's samples lie and what they are, known from its chunk headers alone.
struct WavLayout {
    int frequency = 0;
    int channels = 0;
    uint64_t dataOffset = 0; // from the start of the file
    uint64_t frames = 0;     // whole frames in the data chunk
};

class WavFile {
public:
    // Parses a RIFF/WAVE image. On failure returns false and says why in `error`; `out` is left empty.
    static bool Parse(const std::vector<uint8_t>& bytes, PcmData& out, std::string& error);
    // Checks a file as Parse does, reading only its chunk headers; the samples stay on disk.
    static bool ReadLayout(const std::filesystem::path& path, WavLayout& out, std::string& error);
    // The samples of a file whose layout ReadLayout gave.
    static bool ReadSamples(const std::filesystem::path& path, const WavLayout& layout,
                            std::vector<int16_t>& out, std::string& error);

    // The bytes of a canonical 44-byte-header WAV file.
    static std::vector<uint8_t> Encode(const PcmData& pcm);
    static bool Write(const std::filesystem::path& path, const PcmData& pcm, std::string& error);
};

} // namespace engine
