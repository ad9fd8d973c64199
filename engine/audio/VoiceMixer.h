#pragma once
// The voices that are sounding right now, and the small mixer that turns them into output samples.
//
// This is the only engine state touched off the main thread: the SDL backend calls Mix() on its audio
// callback. Every member takes the mixer's own lock, so the main thread and the callback never see a voice
// half-updated. Headless, Advance() moves playback on by a stretch of the virtual clock instead.
//
// A pitch at or below 0 is accepted: the voice then plays silently at the clip's own rate, so it still
// lasts the clip's length (game code keeps pitches in [-3, 3] and relies on the length, not the sound).

#include "engine/audio/AudioClip.h"

#include <mutex>
#include <vector>

namespace engine {

struct VoiceParams {
    float volume = 1.0f; // linear gain, mixer groups already applied
    float pitch = 1.0f;
    bool loop = false;
};

class VoiceMixer {
public:
    // Starts a voice at the clip's beginning; returns its id (ids are never reused). When the mixer feeds a
    // device, a clip's samples are read here, on the caller's thread, rather than on the audio callback.
    int Start(AudioClipPtr clip, VoiceParams params);
    void Stop(int id);
    void StopAll();
    void Update(int id, VoiceParams params);
    bool IsPlaying(int id) const;
    // Seconds into the clip (at the clip's rate), or -1 when the voice has ended.
    double Position(int id) const;
    int ActiveCount() const;

    // Whether Mix() is called (a sound device is open). Headless it is not, and no samples are read.
    void SetFeedsDevice(bool feeds) { m_feedsDevice = feeds; }

    // Headless: moves every voice on by `seconds` of playback, ending those that run out.
    void Advance(double seconds);
    // Adds every voice into `out` (interleaved float frames, 1 or 2 channels at `outRate`), resampling for
    // the clip's rate and pitch, and clamps the result to [-1, 1]. Voices advance as they are mixed.
    void Mix(float* out, int frames, int outRate, int outChannels);

private:
    struct Voice {
        int id;
        AudioClipPtr clip;
        VoiceParams params;
        double position; // in clip frames
    };
    // Playback rate in clip frames per clip-rate frame: the pitch, or 1 for the silent pitches.
    static double Rate(const VoiceParams& p) { return p.pitch > 0.0f ? p.pitch : 1.0; }
    // Wraps or ends a voice that ran past its clip; returns false when it ended.
    static bool Wrap(Voice& v);

    mutable std::mutex m_lock;
    std::vector<Voice> m_voices;
    int m_nextId = 1;
    bool m_feedsDevice = false; // set on the main thread only
};

} // namespace engine
