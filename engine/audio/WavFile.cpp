/*
 * Reads and writes 16-bit PCM WAV data, from memory or from disk. Both reading routes share one
 * chunk walker, FindLayout, which does the format checks and sees the bytes only through a small
 * read callback. Its layout says where the samples lie, and DecodeSamples turns those bytes into
 * integers. For a file, ReadLayout comes first and its result is handed to ReadSamples, which does
 * not look at the headers again. Writing runs the other way: Encode builds the whole image in
 * memory and Write puts it on disk.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <fstream>
#include <functional>

namespace engine {

namespace {

// Built from shifts, so the host's byte order and the pointer's alignment do not matter. The bytes
// 44 AC 00 00 (hex) give 0xAC44, which is 44100. Each byte is widened before its shift, as an int
// could not hold a top byte of 0x80 or more shifted by 24.
uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint16_t Le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// Writes into a buffer sized once up front: growing a vector byte by byte after a reserve made the
// optimiser see writes past a size it could not prove, and warn about them.
class ByteWriter {
public:
    // Keeps a reference, so the vector must outlive the writer. The Put methods neither grow it
    // nor check the end: the caller sizes it for everything it will put.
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

// Reads `n` bytes at `pos` of the image into `into`; false when they are not there.
using ReadAt = std::function<bool(uint64_t pos, size_t n, uint8_t* into)>;

// Walks the chunks of a RIFF/WAVE image of `size` bytes up to its data chunk, checking the format.
bool FindLayout(uint64_t size, const ReadAt& read, WavLayout& out, std::string& error) {
    uint8_t head[12];
    // Bytes 4 to 7, the size the file claims for itself, are not looked at; the walk is bounded by
    // the real size instead.
    if (size < 12 || !read(0, 12, head) || !std::equal(head, head + 4, "RIFF") ||
        !std::equal(head + 8, head + 12, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    bool haveFormat = false;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint64_t pos = 12;
    uint8_t chunk[8];
    // Fewer than 8 bytes left cannot hold a chunk header, so a short tail ends the walk quietly.
    while (pos + 8 <= size && read(pos, 8, chunk)) {
        // Held in 64 bits so that body + length cannot wrap, even for a length of 0xFFFFFFFF.
        const uint64_t length = Le32(chunk + 4);
        const uint64_t body = pos + 8;
        const std::string tag(chunk, chunk + 4);
        if (body + length > size) {
            // A data chunk cut short (an interrupted copy) is an error, not a shorter sound.
            error = "chunk '" + tag + "' runs past the end of the file";
            return false;
        }
        if (tag == "fmt ") {
            // The first 16 bytes are required; up to 26 are read, because an extensible header
            // keeps its actual format code at byte 24. Longer chunks are cut to the buffer.
            uint8_t fmt[26] = {};
            if (length < 16 || !read(body, std::min<size_t>(length, sizeof fmt), fmt)) {
                error = "format chunk too short";
                return false;
            }
            uint16_t format = Le16(fmt);
            channels = Le16(fmt + 2);
            rate = Le32(fmt + 4);
            const uint16_t bits = Le16(fmt + 14);
            if (format == kFormatExtensible && length >= 26) format = Le16(fmt + 24);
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
            // The frame count below divides by the channel count, which is still 0 until a format
            // chunk has been accepted.
            if (!haveFormat) {
                error = "data chunk before the format chunk";
                return false;
            }
            out.frequency = static_cast<int>(rate);
            out.channels = channels;
            out.dataOffset = body;
            // Rounds down to whole frames: 10 bytes of stereo are 10 / 4 = 2 frames, and the last
            // 2 bytes are left out.
            out.frames = length / (2u * channels);
            return true;
        }
        // A 5-byte chunk whose body starts at 20 puts the next header at 26, not 25.
        pos = body + length + (length & 1); // chunks are padded to an even length
    }
    error = haveFormat ? "no data chunk" : "no format chunk";
    return false;
}

// The size of `out` decides how much is read, so the caller resizes it first and provides two
// bytes for each sample.
void DecodeSamples(const uint8_t* bytes, std::vector<int16_t>& out) {
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<int16_t>(Le16(bytes + 2 * i));
}

} // namespace

bool WavFile::Parse(const std::vector<uint8_t>& bytes, PcmData& out, std::string& error) {
    out = PcmData{};
    const ReadAt read = [&bytes](uint64_t pos, size_t n, uint8_t* into) {
        if (pos + n > bytes.size()) return false;
        std::copy_n(bytes.begin() + static_cast<long>(pos), n, into);
        return true;
    };
    WavLayout layout;
    if (!FindLayout(bytes.size(), read, layout, error)) return false;
    // FindLayout has already checked that the data chunk ends inside the image, so decoding this
    // many samples stays within `bytes`.
    out.samples.resize(layout.frames * static_cast<uint64_t>(layout.channels));
    DecodeSamples(bytes.data() + layout.dataOffset, out.samples);
    out.frequency = layout.frequency;
    out.channels = layout.channels;
    return true;
}

bool WavFile::ReadLayout(const std::filesystem::path& path, WavLayout& out, std::string& error) {
    out = WavLayout{};
    // Opened at its end, so tellg gives the size at once. An empty file passes the check below and
    // is then turned down by FindLayout as not being RIFF/WAVE.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size < 0) {
        error = "cannot read " + path.string();
        return false;
    }
    const ReadAt read = [&in](uint64_t pos, size_t n, uint8_t* into) {
        in.seekg(static_cast<std::streamoff>(pos));
        return static_cast<bool>(in.read(reinterpret_cast<char*>(into), static_cast<std::streamsize>(n)));
    };
    if (!FindLayout(static_cast<uint64_t>(size), read, out, error)) {
        out = WavLayout{};
        error = path.string() + ": " + error;
        return false;
    }
    return true;
}

bool WavFile::ReadSamples(const std::filesystem::path& path, const WavLayout& layout,
                          std::vector<int16_t>& out, std::string& error) {
    // `out` is filled only after the whole read has succeeded, so a file that has become shorter
    // since ReadLayout gives an error and no samples.
    out.clear();
    const uint64_t count = layout.frames * static_cast<uint64_t>(layout.channels);
    std::vector<uint8_t> bytes(count * 2);
    std::ifstream in(path, std::ios::binary);
    // Seeking in a stream that failed to open leaves it failed, so the single test below covers
    // opening, seeking and reading.
    in.seekg(static_cast<std::streamoff>(layout.dataOffset));
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        error = "cannot read the samples of " + path.string();
        return false;
    }
    out.resize(count);
    DecodeSamples(bytes.data(), out);
    return true;
}

// The header is 12 bytes of RIFF, 8 + 16 of format chunk and 8 of data header. One stereo frame
// has 4 data bytes, so the image is 48 bytes and its RIFF size field says 40. The format is not
// checked here; Write does that before calling.
std::vector<uint8_t> WavFile::Encode(const PcmData& pcm) {
    const uint32_t dataBytes = static_cast<uint32_t>(pcm.samples.size() * 2);
    const uint16_t channels = static_cast<uint16_t>(pcm.channels);
    const uint32_t rate = static_cast<uint32_t>(pcm.frequency);
    std::vector<uint8_t> out(44 + static_cast<size_t>(dataBytes));
    ByteWriter w(out);
    w.PutTag("RIFF");
    // The RIFF size leaves out its own tag and size field, hence 44 - 8 = 36.
    w.Put32(36 + dataBytes);
    w.PutTag("WAVE");
    w.PutTag("fmt ");
    w.Put32(16);
    w.Put16(kFormatPcm);
    w.Put16(channels);
    w.Put32(rate);
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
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
    // Checked before the file is opened, since opening truncates whatever was there.
    if (pcm.channels < 1 || pcm.channels > 2 || pcm.frequency <= 0) {
        error = "bad sound format";
        return false;
    }
    const auto bytes = Encode(pcm);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so it has to come before the test or a failure in that
    // last write would go unnoticed.
    out.close();
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

} // namespace engine
