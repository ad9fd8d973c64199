#include "engine/audio/WavFile.h"

#include <fstream>
#include <iterator>

namespace engine {

namespace {

uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint16_t Le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

} // namespace

bool WavFile::Parse(const std::vector<uint8_t>& bytes, PcmData& out, std::string& error) {
    out = PcmData{};
    const size_t size = bytes.size();
    if (size < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
        std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE") {
        error = "not a RIFF/WAVE file";
        return false;
    }
    bool haveFormat = false;
    uint16_t channels = 0, bits = 0;
    uint32_t rate = 0;
    size_t pos = 12;
    while (pos + 8 <= size) {
        const std::string tag(bytes.begin() + static_cast<long>(pos),
                              bytes.begin() + static_cast<long>(pos) + 4);
        const uint64_t length = Le32(&bytes[pos + 4]);
        const size_t body = pos + 8;
        if (body + length > size) {
            // A data chunk cut short (an interrupted copy) is an error, not a shorter sound.
            error = "chunk '" + tag + "' runs past the end of the file";
            return false;
        }
        if (tag == "fmt ") {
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
        } else if (tag == "data") {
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
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path.string();
        return false;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!Parse(bytes, out, error)) {
        error = path.string() + ": " + error;
        return false;
    }
    return true;
}

std::vector<uint8_t> WavFile::Encode(const PcmData& pcm) {
    const uint32_t dataBytes = static_cast<uint32_t>(pcm.samples.size() * 2);
    const uint16_t channels = static_cast<uint16_t>(pcm.channels);
    const uint32_t rate = static_cast<uint32_t>(pcm.frequency);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, kFormatPcm);
    Put16(out, channels);
    Put32(out, rate);
    Put32(out, rate * channels * 2);
    Put16(out, static_cast<uint16_t>(channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (int16_t s : pcm.samples)
        Put16(out, static_cast<uint16_t>(s));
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
