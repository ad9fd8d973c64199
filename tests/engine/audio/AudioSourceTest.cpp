/*
 * Plays generated clips through audio sources and checks how long they count as playing, how loud
 * they are and when their voices are released. Most tests use the headless backend, where playback
 * advances with the harness's virtual clock, so exact durations can be tested without a device.
 * Gain is tested by mixing a frame directly from the shared voices. One test switches to SDL and
 * waits in real time.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

namespace {

// A mono clip with a constant sample value. The low default rate keeps it small: 0.5 s is 500
// samples.
AudioClipPtr Tone(float seconds, int rate = 1000) {
    return AudioClip::Create("tone", std::vector<int16_t>(static_cast<size_t>(seconds * rate), 1000), rate,
                             1);
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { Audio::InitHeadless(); }
    // The backend is shared by the whole process, so it is put back to headless even when the SDL
    // test fails or skips half way.
    void TearDown() override { Audio::InitHeadless(); }

    AudioSource& MakeSource() { return GameObject::Create("Speaker").AddComponent<AudioSource>(); }

    engine::testing::Harness h;
};

// Playback follows the virtual clock: a clip lasts its length divided by the pitch; a silent pitch (0 or
// below) lasts the clip's own length.
TEST_F(AudioSourceTest, PlayingFlagEndsAtLengthScaledByPitch) {
    struct Case {
        float pitch;
        double expectedSeconds;
    };
    const Case cases[] = {{1.0f, 0.5}, {2.0f, 0.25}, {0.5f, 1.0}, {3.0f, 0.5 / 3}, {0.0f, 0.5}, {-1.5f, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        AudioSource& source = MakeSource();
        source.SetClip(Tone(0.5f));
        source.SetPitch(c.pitch);
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        // Looks 0.05 s before and 0.05 s after the expected end. At pitch 2 the clip lasts 0.25 s:
        // still playing at 0.2 s, finished at 0.3 s.
        h.StepSeconds(c.expectedSeconds - 0.05);
        EXPECT_TRUE(source.IsPlaying());
        h.StepSeconds(0.1);
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST_F(AudioSourceTest, LoopKeepsPlayingUntilStopped) {
    AudioSource& source = MakeSource();
    source.SetClip(Tone(0.2f));
    source.SetLoop(true);
    source.Play();
    h.StepSeconds(1.0);
    EXPECT_TRUE(source.IsPlaying());
    // After five passes the position is still within one clip length, so it wraps and does not add
    // up.
    EXPECT_LT(source.Time(), 0.2f);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, VolumeZeroStillPlaysForTheClipLength) {
    AudioSource& source = MakeSource();
    source.SetClip(Tone(0.3f));
    source.SetVolume(0.0f);
    source.Play();
    h.StepSeconds(0.25);
    EXPECT_TRUE(source.IsPlaying());
    h.StepSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

// Sounds run on unscaled time: pausing the game does not hold a sound that is already playing.
TEST_F(AudioSourceTest, PlaybackIgnoresTimeScale) {
    AudioSource& source = MakeSource();
    source.SetClip(Tone(0.3f));
    source.Play();
    Time::SetTimeScale(0.0f);
    h.StepSeconds(0.4);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, SettingAClipOnAPlayingSourceDoesNotStopIt) {
    AudioSource& source = MakeSource();
    source.SetClip(Tone(0.5f));
    source.Play();
    h.StepSeconds(0.1);
    source.SetClip(Tone(2.0f));
    EXPECT_TRUE(source.IsPlaying());
    // 0.6 s in total is past the first clip's 0.5 s but well short of the new clip's 2 s, so the
    // result tells which of them was playing.
    h.StepSeconds(0.5); // the first clip has run out; the new one is heard from the next Play
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    h.StepSeconds(1.5);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsAndDisablingStops) {
    AudioSource& source = MakeSource();
    source.SetClip(Tone(0.5f));
    source.Play();
    h.StepSeconds(0.3);
    source.Play();
    // 0.6 s since the first Play would be past the clip's end; only 0.3 s have gone by since the
    // second.
    h.StepSeconds(0.3);
    EXPECT_TRUE(source.IsPlaying()) << "a second Play starts the clip again from its start";
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    // Disabling gives the voice back as well as clearing the playing flag.
    EXPECT_EQ(Audio::Voices().ActiveCount(), 0);
}

TEST_F(AudioSourceTest, BadRequestsAreLoggedAndPlayNothing) {
    AudioSource& source = MakeSource();
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Warning, "has no clip"));

    source.SetClip(Tone(0.5f));
    // The clip is set by now, so the inactive object is the one reason left to refuse.
    source.GetGameObject().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Warning, "disabled audio source"));
}

TEST_F(AudioSourceTest, VolumeAndPitchAreKeptInRange) {
    AudioSource& source = MakeSource();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    source.SetPitch(5.0f);
    EXPECT_EQ(source.Pitch(), 3.0f);
    source.SetPitch(-5.0f);
    EXPECT_EQ(source.Pitch(), -3.0f);
    // NaN fails every ordered comparison and would slip through a plain clamp, so it has a
    // fallback of its own: normal pitch here, silence for the volume below.
    source.SetPitch(nan);
    EXPECT_EQ(source.Pitch(), 1.0f);
    source.SetVolume(1.5f);
    EXPECT_EQ(source.Volume(), 1.0f);
    source.SetVolume(nan);
    EXPECT_EQ(source.Volume(), 0.0f);
}

TEST_F(AudioSourceTest, DestroyedSourceReleasesItsVoice) {
    AudioSource& source = MakeSource();
    source.SetClip(Tone(5.0f));
    // Looping, so the voice could not have ended by itself before the check.
    source.SetLoop(true);
    source.Play();
    Destroy(source.GetGameObject());
    h.Step();
    EXPECT_EQ(Audio::Voices().ActiveCount(), 0);
}

// A source routed to a mixer group is heard at its volume times the group's gain, and follows the
// group's parameter as it changes.
TEST_F(AudioSourceTest, MixerGroupScalesTheVoice) {
    auto mixer = AudioMixer::Create("Main");
    auto music = mixer->AddGroup("Music", "MusicVolume");
    AudioSource& source = MakeSource();
    // 16384 is half of the 16-bit full scale of 32768, so the clip's level is 0.5 and the source
    // volume of 0.5 brings it to 0.25.
    source.SetClip(AudioClip::Create("dc", std::vector<int16_t>(44100, 16384), 44100, 1));
    source.SetOutputAudioMixerGroup(music);
    source.SetVolume(0.5f);
    source.Play();

    // Mixes one stereo frame at the clip's own rate and returns the left channel. The samples are
    // constant, so it does not matter which frame is heard.
    auto level = [] {
        float out[2] = {0, 0};
        Audio::Voices().Mix(out, 1, 44100, 2);
        return out[0];
    };
    EXPECT_NEAR(level(), 0.25f, 1e-3f);
    // -6.0206 dB is a gain of 10^(-6.0206/20), or 0.5, which halves 0.25 to 0.125. The step after
    // it lets the source take up the new gain.
    ASSERT_TRUE(mixer->SetFloat("MusicVolume", -6.0206f));
    h.Step();
    EXPECT_NEAR(level(), 0.125f, 1e-3f);
    mixer->SetFloat("MusicVolume", -80.0f);
    h.Step();
    // Exactly 0: by the formula alone -80 dB would leave a gain of 0.0001, so the bottom of the
    // range has to count as silence.
    EXPECT_EQ(level(), 0.0f);
}

// The SDL backend mixes on the device callback (SDL's dummy driver in CI); a short clip ends in real time.
TEST_F(AudioSourceTest, SdlBackendPlaysToTheEnd) {
    // The final 0 leaves a driver already chosen in the environment in place.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!Audio::InitSdl()) GTEST_SKIP() << "no SDL audio driver";
    EXPECT_EQ(Audio::Backend(), AudioBackendKind::Sdl);
    AudioSource& source = MakeSource();
    source.SetClip(Tone(0.05f, 22050));
    source.Play();
    bool ended = false;
    // The device callback moves playback on, so the harness is not stepped. The loop gives up
    // after about 3 s (300 waits of 10 ms) for a clip of 0.05 s.
    for (int i = 0; i < 300 && !ended; ++i) {
        SDL_Delay(10);
        ended = !source.IsPlaying();
    }
    EXPECT_TRUE(ended);
    // Shutting down SDL falls back to the headless backend, so audio calls still have one to go
    // to.
    Audio::Shutdown();
    EXPECT_EQ(Audio::Backend(), AudioBackendKind::Headless);
}

} // namespace
