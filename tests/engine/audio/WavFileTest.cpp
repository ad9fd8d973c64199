#include "engine/audio/WavFile.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/log/Log.h"
#include "tests/engine/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(WavFile, EncodeParseRoundTrip) {
    PcmData in{{0, 1, -1, 32767, -32768, 12345}, 22050, 2};
    PcmData out;
    std::string error;
    ASSERT_TRUE(WavFile::Parse(WavFile::Encode(in), out, error)) << error;
    EXPECT_EQ(out.samples, in.samples);
    EXPECT_EQ(out.frequency, 22050);
    EXPECT_EQ(out.channels, 2);
}

TEST(WavFile, BrokenFilesAreRefusedWithAReason) {
    const auto good = WavFile::Encode(PcmData{{1, 2, 3, 4}, 22050, 1});
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    auto truncated = good;
    truncated.resize(good.size() - 2);
    auto floatFormat = good;
    floatFormat[20] = 3;
    auto eightBit = good;
    eightBit[34] = 8;
    auto sixChannels = good;
    sixChannels[22] = 6;
    const Case cases[] = {
        {"empty", {}, "not a RIFF"},
        {"truncated", truncated, "past the end"},
        {"float samples", floatFormat, "only PCM"},
        {"8-bit", eightBit, "16-bit"},
        {"six channels", sixChannels, "mono and stereo"},
    };
    testsupport::TempFolder folder(false);
    for (const Case& c : cases) {
        PcmData out;
        std::string error;
        EXPECT_FALSE(WavFile::Parse(c.bytes, out, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        EXPECT_TRUE(out.samples.empty());
        // A file is refused for the same reason from its headers alone, naming the file.
        const auto file = folder / "broken.wav";
        WriteBytes(file, c.bytes);
        WavLayout layout;
        std::string fileError;
        EXPECT_FALSE(WavFile::ReadLayout(file, layout, fileError)) << c.what;
        EXPECT_NE(fileError.find(c.reason), std::string::npos) << c.what << ": " << fileError;
        EXPECT_NE(fileError.find(file.string()), std::string::npos) << fileError;
        LogCapture logs;
        EXPECT_EQ(AudioClip::Load(file), nullptr) << c.what;
        EXPECT_EQ(logs.Count(c.reason), 1) << c.what;
    }
}

// A clip knows its length from the file's headers and reads its samples when a device first plays it. A
// file that went bad in between plays silence, with the reason logged once it is played, and never a sample
// the clip does not have.
TEST(AudioClip, SamplesAreReadWhenADeviceFirstPlaysTheClip) {
    testsupport::TempFolder folder(false);
    // A chunk before the samples, as editors write them, so the samples do not start at byte 44.
    auto bytes = WavFile::Encode(PcmData{{5, -6, 7, -8, 9, -10}, 22050, 2});
    const std::vector<uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    bytes.insert(bytes.begin() + 36, list.begin(), list.end());
    bytes[4] = static_cast<uint8_t>(bytes[4] + list.size());
    const auto good = folder / "good.wav";
    WriteBytes(good, bytes);
    const auto clip = AudioClip::Load(good);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Samples(), 3);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), 22050);
    bytes[bytes.size() - 12] = 50; // the first sample, written after the load: the clip reads it at first use
    WriteBytes(good, bytes);
    EXPECT_EQ(clip->Data(), (std::vector<int16_t>{50, -6, 7, -8, 9, -10}));
    EXPECT_EQ(clip->Decode(), "");

    const auto cut = folder / "cut.wav";
    WriteBytes(cut, bytes);
    const auto cutClip = AudioClip::Load(cut);
    ASSERT_NE(cutClip, nullptr);
    bytes.resize(bytes.size() - 4);
    WriteBytes(cut, bytes);
    VoiceMixer mixer;
    mixer.SetFeedsDevice(true);
    LogCapture logs;
    mixer.Start(cutClip, {1.0f, 1.0f, false});
    EXPECT_EQ(logs.Count("plays silently"), 1);
    EXPECT_NE(cutClip->Decode().find("past the end"), std::string::npos) << cutClip->Decode();
    EXPECT_EQ(cutClip->Data(), std::vector<int16_t>(6, 0));
    std::vector<float> out(8, 0.0f);
    mixer.Mix(out.data(), 4, 22050, 2);
    EXPECT_EQ(out, std::vector<float>(8, 0.0f));
}

TEST(AudioClip, BadInputIsLoggedAndGivesNone) {
    LogCapture logs;
    // Three samples cannot be split into whole stereo frames.
    EXPECT_EQ(AudioClip::Create("odd", {1, 2, 3}, 22050, 2), nullptr);
    EXPECT_EQ(AudioClip::Create("rate", {1}, 0, 1), nullptr);
    EXPECT_EQ(AudioClip::Load("/nonexistent/sound.wav"), nullptr);
    // The count looks for text, so the names of the two clips above must not contain "sound"; only
    // the missing file's path does.
    EXPECT_EQ(logs.Count("sound"), 1);
    EXPECT_EQ(logs.Count("bad format"), 2);
}

// The committed sounds are the generator's output: they must all load, in the format the tool writes.
TEST(AudioClip, ShippedSoundsLoad) {
    const auto dir = std::filesystem::path(VANTOR_ASSET_DIR) / "sounds";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".wav") continue;
        ++count;
        SCOPED_TRACE(entry.path().string());
        auto clip = AudioClip::LoadAsset("sounds/" + entry.path().filename().string());
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Frequency(), 22050);
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_GT(clip->Length(), 0.02f);
        EXPECT_LE(clip->Length(), 10.0f);
    }
    // Without a minimum, an empty folder would pass, as the loop would check nothing.
    EXPECT_GE(count, 10);
    auto music = AudioClip::LoadAsset("sounds/music_loop.wav");
    ASSERT_NE(music, nullptr);
    EXPECT_GE(music->Length(), 4.0f);
    // Pointer equality shows the sharing; music keeps the first clip alive during this second
    // load.
    EXPECT_EQ(AudioClip::LoadAsset("sounds/music_loop.wav"), music) << "loaded once, then shared";
}

} // namespace
