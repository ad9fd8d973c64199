#include "engine/audio/WavFile.h"

#include "engine/storage/FileBytes.h"

#include <algorithm>
#include <fstream>
#include <optional>

namespace engine {

namespace {

uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint16_t Le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

bool HasTag(const std::vector<uint8_t>& bytes, size_t pos, const char* tag) {
    return std::equal(tag, tag + 4, bytes.begin() + static_cast<long>(pos));
}

// Writes into a buffer sized once up front: growing a vector byte by byte after a reserve made the
// optimiser see writes past a size it could not prove, and warn about them.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<uint8_t>& out) : m_out(out) {}
    void Put32(uint32_t v) {
        for (int i = 0; i < 4; ++i)
            m_out[m_pos++] = static_cast<uint8_t>(v >> (8 * i));
    }
    void Put16(uint16_t v) {
        m_out[m_pos++] = static_cast<uint8_t>(v);
        m_out[m_pos++] = static_cast<uint8_t>(v >> 8);
    }
    void PutTag(const char* tag) {
        for (int i = 0; i < 4; ++i)
            m_out[m_pos++] = static_cast<uint8_t>(tag[i]);
    }

private:
    std::vector<uint8_t>& m_out;
    size_t m_pos = 0;
};

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

} // namespace

bool WavFile::Parse(const std::vector<uint8_t>& bytes, PcmData& out, std::string& error) {
    out = PcmData{};
    const size_t size = bytes.size();
    if (size < 12 || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    bool haveFormat = false;
    uint16_t channels = 0, bits = 0;
    uint32_t rate = 0;
    size_t pos = 12;
    while (pos + 8 <= size) {
        const uint64_t length = Le32(&bytes[pos + 4]);
        const size_t body = pos + 8;
        if (body + length > size) {
            // A data chunk cut short (an interrupted copy) is an error, not a shorter sound.
            const auto tag = bytes.begin() + static_cast<long>(pos);
            error = "chunk '" + std::string(tag, tag + 4) + "' runs past the end of the file";
            return false;
        }
        if (HasTag(bytes, pos, "fmt ")) {
            if (length < 16) {
                error = "format chunk too short";
                return false;
            }
            uint16_t format = Le16(&bytes[body]);
            channels = Le16(&bytes[body + 2]);
            rate = Le32(&bytes[body + 4]);
            bits = Le16(&bytes[body + 14]);
            if (format == kFormatExtensible && length >= 26) format = Le16(&bytes[body + 24]);
            if (format != kFormatPcm) {
                error = "only PCM WAV files are supported (format " + std::to_string(format) + ")";
                return false;
            }
            if (bits != 16) {
                error = "only 16-bit samples are supported (" + std::to_string(bits) + " bits)";
                return false;
            }
            if (channels < 1 || channels > 2) {
                error = "only mono and stereo are supported (" + std::to_string(channels) + " channels)";
                return false;
            }
            if (rate < 1000 || rate > 192000) {
                error = "unsupported sample rate " + std::to_string(rate);
                return false;
            }
            haveFormat = true;
        } else if (HasTag(bytes, pos, "data")) {
            if (!haveFormat) {
                error = "data chunk before the format chunk";
                return false;
            }
            const size_t frameBytes = 2u * channels;
            const size_t frames = length / frameBytes;
            out.samples.resize(frames * channels);
            for (size_t i = 0; i < out.samples.size(); ++i)
                out.samples[i] = static_cast<int16_t>(Le16(&bytes[body + 2 * i]));
            out.frequency = static_cast<int>(rate);
            out.channels = channels;
            return true;
        }
        pos = body + length + (length & 1); // chunks are padded to an even length
    }
    error = haveFormat ? "no data chunk" : "no format chunk";
    return false;
}

bool WavFile::Read(const std::filesystem::path& path, PcmData& out, std::string& error) {
    const std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(path);
    if (!bytes) {
        error = "cannot read " + path.string();
        return false;
    }
    if (!Parse(*bytes, out, error)) {
        error = path.string() + ": " + error;
        return false;
    }
    return true;
}

std::vector<uint8_t> WavFile::Encode(const PcmData& pcm) {
    const uint32_t dataBytes = static_cast<uint32_t>(pcm.samples.size() * 2);
    const uint16_t channels = static_cast<uint16_t>(pcm.channels);
    const uint32_t rate = static_cast<uint32_t>(pcm.frequency);
    std::vector<uint8_t> out(44 + static_cast<size_t>(dataBytes));
    ByteWriter w(out);
    w.PutTag("RIFF");
    w.Put32(36 + dataBytes);
    w.PutTag("WAVE");
    w.PutTag("fmt ");
    w.Put32(16);
    w.Put16(kFormatPcm);
    w.Put16(channels);
    w.Put32(rate);
    w.Put32(rate * channels * 2);
    w.Put16(static_cast<uint16_t>(channels * 2));
    w.Put16(16);
    w.PutTag("data");
    w.Put32(dataBytes);
    for (int16_t s : pcm.samples)
        w.Put16(static_cast<uint16_t>(s));
    return out;
}

bool WavFile::Write(const std::filesystem::path& path, const PcmData& pcm, std::string& error) {
    if (pcm.channels < 1 || pcm.channels > 2 || pcm.frequency <= 0) {
        error = "bad sound format";
        return false;
    }
    const auto bytes = Encode(pcm);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

} // namespace engine
