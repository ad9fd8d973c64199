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

class WavFile {
public:
    // Parses a RIFF/WAVE image. On failure returns false and says why in `error`; `out` is left empty.
    static bool Parse(const std::vector<uint8_t>& bytes, PcmData& out, std::string& error);
    static bool Read(const std::filesystem::path& path, PcmData& out, std::string& error);

    // The bytes of a canonical 44-byte-header WAV file.
    static std::vector<uint8_t> Encode(const PcmData& pcm);
    static bool Write(const std::filesystem::path& path, const PcmData& pcm, std::string& error);
};

} // namespace engine
