/*
 * Owns the one voice mixer and drives it in one of two ways: SDL's audio callback pulls mixed
 * samples from it, or Sync() moves it on by the clock time since the last call. InitSdl() and
 * Shutdown() both go through InitHeadless(), so they start from a closed device and an empty
 * mixer. The state is built on first use, and its destructor sets the flag that Shutdown() and
 * Available() read without touching the state.
 */
#include "engine/audio/Audio.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include <SDL.h>

#include <cstring>

namespace engine {

namespace {

bool g_stateGone = false; // trivially destructible, so it can still be read after the state below is gone

struct AudioState {
    VoiceMixer voices;
    AudioBackendKind backend = AudioBackendKind::Headless;
    SDL_AudioDeviceID device = 0;
    int frequency = 44100;
    int channels = 2;
    double lastSync = 0.0;

    // A nonzero device also stands for one hold on SDL's audio subsystem, so both are given back
    // together and a second call does nothing.
    void CloseDevice() {
        if (device) {
            SDL_CloseAudioDevice(device); // waits for a running callback to return
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            device = 0;
        }
    }
    // This body runs before the members are destroyed, so the callback has stopped before voices
    // goes.
    ~AudioState() {
        CloseDevice();
        g_stateGone = true;
    }
};

AudioState& S() {
    static AudioState state;
    return state;
}

void Callback(void* userdata, Uint8* stream, int len) {
    auto* state = static_cast<AudioState*>(userdata);
    // Mix() adds to what is in the buffer, so it must start as silence.
    std::memset(stream, 0, static_cast<size_t>(len));
    // len is in bytes: 4096 bytes in stereo are 4096 / 4 / 2 = 512 frames.
    const int frames = len / static_cast<int>(sizeof(float)) / state->channels;
    state->voices.Mix(reinterpret_cast<float*>(stream), frames, state->frequency, state->channels);
}

} // namespace

void Audio::InitHeadless() {
    AudioState& s = S();
    // The device closes first because the callback reads frequency and channels, which change
    // below.
    s.CloseDevice();
    s.voices.StopAll();
    s.voices.SetFeedsDevice(false);
    s.backend = AudioBackendKind::Headless;
    s.frequency = 44100;
    s.channels = 2;
    s.lastSync = Time::RealtimeSinceStartup();
}

bool Audio::InitSdl() {
    AudioState& s = S();
    InitHeadless();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound device (") + SDL_GetError() + "); playing silently.");
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = Callback;
    want.userdata = &s;
    SDL_AudioSpec have{};
    // Format and channel count are fixed (SDL converts for the device); the rate follows the device.
    s.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (s.device == 0) {
        Log::Warning(std::string("Could not open the sound device (") + SDL_GetError() +
                     "); playing silently.");
        // CloseDevice() skips a zero device, so the subsystem is released here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_LockAudioDevice(s.device);
    s.frequency = have.freq;
    s.channels = have.channels;
    s.backend = AudioBackendKind::Sdl;
    s.voices.SetFeedsDevice(true);
    SDL_UnlockAudioDevice(s.device);
    // SDL opens a device paused; the callback starts only now, with the real rate stored.
    SDL_PauseAudioDevice(s.device, 0);
    return true;
}

void Audio::Shutdown() {
    if (g_stateGone) return;
    InitHeadless();
}

AudioBackendKind Audio::Backend() {
    return S().backend;
}
int Audio::OutputFrequency() {
    return S().frequency;
}
VoiceMixer& Audio::Voices() {
    return S().voices;
}
bool Audio::Available() {
    return !g_stateGone;
}

void Audio::Sync() {
    AudioState& s = S();
    if (s.backend != AudioBackendKind::Headless) return;
    const double now = Time::RealtimeSinceStartup();
    // The clock starts again from 0 when the world is reset (tests, a restart).
    if (now > s.lastSync) s.voices.Advance(now - s.lastSync);
    // Stored even when the clock went back: after 50 s, a call at 0.2 s moves nothing, and one at
    // 0.7 s then advances 0.5 s.
    s.lastSync = now;
}

} // namespace engine
