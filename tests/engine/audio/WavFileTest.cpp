/*
 * Covers the path of a sound from bytes to a shared clip. WavFile is tested in memory by encoding
 * samples and parsing them back, then by damaging good bytes one way at a time. AudioClip is
 * tested for refusing bad input with a log line, and for loading the real asset files.
 */
#include "engine/audio/WavFile.h"
#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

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
    // Drops the last 16-bit sample while the header still declares the full data size.
    truncated.resize(good.size() - 2);
    auto floatFormat = good;
    // These offsets assume the plain 44-byte WAV header: format tag at byte 20, channel count at
    // 22, bits per sample at 34. The fields are little-endian, so changing the low byte is enough;
    // tag 3 means float samples.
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
    for (const Case& c : cases) {
        PcmData out;
        std::string error;
        EXPECT_FALSE(WavFile::Parse(c.bytes, out, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        EXPECT_TRUE(out.samples.empty());
    }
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
