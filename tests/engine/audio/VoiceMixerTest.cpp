/*
 * Checks mixing by number: short ramp clips go through a VoiceMixer into a float buffer, and
 * single output frames are compared with values worked out by hand. Mix also moves the voices on,
 * so a later call in the same test carries on where the earlier one stopped. The AudioMixer tests
 * play nothing; they cover decibel parameters and the gain a group takes from its parents.
 */
#include "engine/audio/VoiceMixer.h"
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// A sample tells where it came from: frame 2 of channel 1 is 2 * 1000 + 100 = 2100. Keep clips
// short, since frame 33 would be 33000 and no longer fit int16_t.
AudioClipPtr Ramp(int frames, int rate, int channels = 1) {
    std::vector<int16_t> s(static_cast<size_t>(frames * channels));
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            s[i * channels + c] = static_cast<int16_t>(i * 1000 + c * 100);
    return AudioClip::Create("ramp", std::move(s), rate, channels);
}

std::vector<float> MixMono(VoiceMixer& m, int frames, int rate) {
    std::vector<float> out(static_cast<size_t>(frames), 0.0f);
    m.Mix(out.data(), frames, rate, 1);
    return out;
}

TEST(VoiceMixer, ResamplesForRateAndPitch) {
    VoiceMixer m;
    // A 4-frame clip at 1000 Hz played into 2000 Hz: every other output frame is halfway between two.
    int id = m.Start(Ramp(4, 1000), {1.0f, 1.0f, false});
    auto out = MixMono(m, 10, 2000);
    const float unit = 1000.0f / 32768.0f;
    EXPECT_NEAR(out[0], 0.0f, 1e-6f);
    // Each output frame moves 1000 / 2000 = 0.5 clip frames, so this one falls between samples 0
    // and 1000 and reads 500 / 32768.
    EXPECT_NEAR(out[1], 0.5f * unit, 1e-6f);
    EXPECT_NEAR(out[2], 1.0f * unit, 1e-6f);
    EXPECT_FALSE(m.IsPlaying(id)) << "4 frames at half speed end within 8 output frames";
    EXPECT_EQ(out[9], 0.0f);

    // Pitch 2 at the clip's own rate skips every other frame.
    m.Start(Ramp(4, 1000), {1.0f, 2.0f, false});
    out = MixMono(m, 3, 1000);
    EXPECT_NEAR(out[1], 2.0f * unit, 1e-6f);
    EXPECT_EQ(out[2], 0.0f);
}

TEST(VoiceMixer, SilentPitchAdvancesAtTheClipRateAndLoopWraps) {
    VoiceMixer m;
    // A negative pitch is silent, yet time still passes: the first mix uses 3 of the 4 frames and
    // one more ends the voice.
    int silent = m.Start(Ramp(4, 1000), {1.0f, -2.0f, false});
    auto out = MixMono(m, 3, 1000);
    EXPECT_EQ(out[1], 0.0f);
    EXPECT_TRUE(m.IsPlaying(silent));
    MixMono(m, 1, 1000);
    EXPECT_FALSE(m.IsPlaying(silent));

    int loop = m.Start(Ramp(4, 1000), {1.0f, 1.0f, true});
    out = MixMono(m, 6, 1000);
    EXPECT_NEAR(out[4], 0.0f, 1e-6f) << "the fifth frame is the clip's first again";
    EXPECT_TRUE(m.IsPlaying(loop));
    // Ten seconds is 2500 lengths of this 0.004 s clip, so the position has to wrap rather than
    // run on.
    m.Advance(10.0);
    EXPECT_TRUE(m.IsPlaying(loop));
    EXPECT_LT(m.Position(loop), 0.004);
}

TEST(VoiceMixer, StereoClipsFoldToMonoAndOutputIsClamped) {
    VoiceMixer m;
    m.Start(Ramp(2, 1000, 2), {1.0f, 1.0f, false});
    std::vector<float> out(2, 0.0f);
    m.Mix(out.data(), 2, 1000, 1);
    // Frame 1 holds 1000 and 1100; folding takes their mean.
    EXPECT_NEAR(out[1], 1050.0f / 32768.0f, 1e-6f);

    VoiceMixer loud;
    for (int i = 0; i < 4; ++i)
        loud.Start(AudioClip::Create("dc", std::vector<int16_t>(8, 30000), 1000, 1), {1.0f, 1.0f, false});
    // Four voices of 30000 / 32768 add up to about 3.66 before the clamp.
    auto o = MixMono(loud, 2, 1000);
    EXPECT_EQ(o[0], 1.0f);
}

TEST(AudioMixer, ParametersRoundTripAndStayInRange) {
    auto mixer = AudioMixer::Create("Main");
    mixer->ExposeParameter("SfxVolume", -10.0f);
    float v = 1.0f;
    ASSERT_TRUE(mixer->GetFloat("SfxVolume", v));
    EXPECT_EQ(v, -10.0f);
    EXPECT_TRUE(mixer->SetFloat("SfxVolume", -3.5f));
    mixer->GetFloat("SfxVolume", v);
    EXPECT_EQ(v, -3.5f);
    mixer->SetFloat("SfxVolume", 100.0f);
    mixer->GetFloat("SfxVolume", v);
    EXPECT_EQ(v, AudioMixer::kMaxDecibels);
    EXPECT_TRUE(mixer->ClearFloat("SfxVolume"));
    mixer->GetFloat("SfxVolume", v);
    EXPECT_EQ(v, -10.0f);

    EXPECT_FALSE(mixer->SetFloat("Missing", 0.0f));
    EXPECT_FALSE(mixer->GetFloat("Missing", v));
    EXPECT_EQ(v, -10.0f) << "a failed read leaves the value alone";

    // The floor is exact silence: 10^(-80 / 20) alone would give 0.0001. The way back turns a gain
    // of 0 into -80, not minus infinity.
    EXPECT_EQ(AudioMixer::DecibelsToGain(-80.0f), 0.0f);
    EXPECT_NEAR(AudioMixer::DecibelsToGain(-6.0206f), 0.5f, 1e-4f);
    EXPECT_NEAR(AudioMixer::GainToDecibels(0.5f), -6.0206f, 1e-3f);
    EXPECT_EQ(AudioMixer::GainToDecibels(0.0f), -80.0f);
}

TEST(AudioMixer, GroupGainMultipliesDownTheChain) {
    auto mixer = AudioMixer::Create("Main");
    auto all = mixer->AddGroup("All", "AllVolume");
    auto music = mixer->AddGroup("Music", "MusicVolume", all);
    mixer->SetFloat("AllVolume", -6.0206f);
    mixer->SetFloat("MusicVolume", -6.0206f);
    // Each -6.0206 dB is a gain of 0.5, and Music hangs under All: 0.5 * 0.5.
    EXPECT_NEAR(music->Gain(), 0.25f, 1e-4f);
    EXPECT_EQ(mixer->FindGroup("Music"), music);
    EXPECT_EQ(music->Mixer(), mixer);
}

} // namespace
