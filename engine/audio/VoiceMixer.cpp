/*
 * Keeps a list of playing voices and moves them through their clips, either in Mix(), which adds
 * their sound to an output buffer, or in Advance(), which only moves positions. Both count in clip
 * frames and let Wrap() decide whether a voice loops or ends. A voice that ends is erased, so an
 * id counts as playing just while it is in the list. One lock guards the list, as the audio
 * callback may mix while other threads start, stop or update voices.
 */
#include "engine/audio/VoiceMixer.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

int VoiceMixer::Start(AudioClipPtr clip, VoiceParams params) {
    // Decoding happens before the lock is taken, so reading a file does not hold up the callback,
    // and Mix() finds the samples ready.
    if (clip && m_feedsDevice)
        if (const std::string& error = clip->Decode(); !error.empty())
            Log::Error("Could not read the sound " + error + "; it plays silently.");
    std::lock_guard lock(m_lock);
    const int id = m_nextId++;
    // Null and empty clips still get an id but no voice, so they read as not playing. Wrap()
    // relies on this: its length is never 0.
    if (clip && clip->Samples() > 0) m_voices.push_back({id, std::move(clip), params, 0.0});
    return id;
}

void VoiceMixer::Stop(int id) {
    std::lock_guard lock(m_lock);
    std::erase_if(m_voices, [id](const Voice& v) { return v.id == id; });
}

void VoiceMixer::StopAll() {
    std::lock_guard lock(m_lock);
    m_voices.clear();
}

void VoiceMixer::Update(int id, VoiceParams params) {
    std::lock_guard lock(m_lock);
    for (Voice& v : m_voices)
        if (v.id == id) v.params = params;
}

bool VoiceMixer::IsPlaying(int id) const {
    std::lock_guard lock(m_lock);
    return std::any_of(m_voices.begin(), m_voices.end(), [id](const Voice& v) { return v.id == id; });
}

double VoiceMixer::Position(int id) const {
    std::lock_guard lock(m_lock);
    for (const Voice& v : m_voices)
        if (v.id == id) return v.position / v.clip->Frequency();
    return -1.0;
}

int VoiceMixer::ActiveCount() const {
    std::lock_guard lock(m_lock);
    return static_cast<int>(m_voices.size());
}

// Returns false when the voice has ended and the caller must remove it. fmod handles a step over
// several loops: position 250.5 in a clip of 100 frames becomes 50.5.
bool VoiceMixer::Wrap(Voice& v) {
    const double length = v.clip->Samples();
    if (v.position < length) return true;
    if (!v.params.loop) return false;
    v.position = std::fmod(v.position, length);
    return true;
}

void VoiceMixer::Advance(double seconds) {
    // Written this way round so that NaN is turned away too.
    if (!(seconds > 0.0)) return;
    std::lock_guard lock(m_lock);
    std::erase_if(m_voices, [seconds](Voice& v) {
        v.position += seconds * v.clip->Frequency() * Rate(v.params);
        return !Wrap(v);
    });
}

void VoiceMixer::Mix(float* out, int frames, int outRate, int outChannels) {
    if (frames <= 0 || outRate <= 0 || outChannels < 1) return;
    std::lock_guard lock(m_lock);
    for (Voice& v : m_voices) {
        const AudioClip& clip = *v.clip;
        const auto& data = clip.Data();
        const int channels = clip.Channels();
        const int length = clip.Samples();
        // Clip frames per output frame: a 22050 Hz clip on a 44100 Hz device at rate 1 moves 0.5
        // each time.
        const double step = static_cast<double>(clip.Frequency()) / outRate * Rate(v.params);
        // A silent voice skips the sampling but still moves on, so it ends when it should.
        const bool audible = v.params.pitch > 0.0f && v.params.volume > 0.0f;
        const float gain = v.params.volume / 32768.0f;
        for (int f = 0; f < frames; ++f) {
            if (audible) {
                // Linear interpolation between neighbouring frames; the frame after the last is the first
                // again for a loop and silence otherwise.
                const int i0 = static_cast<int>(v.position);
                const float frac = static_cast<float>(v.position - i0);
                const int i1 = i0 + 1 < length ? i0 + 1 : (v.params.loop ? 0 : -1);
                for (int c = 0; c < outChannels; ++c) {
                    // A mono clip feeds every output channel from its one sample; output channels
                    // beyond a stereo clip's second repeat the second.
                    const int src = std::min(c, channels - 1);
                    float s0, s1;
                    if (channels == 2 && outChannels == 1) {
                        s0 = 0.5f * (data[2 * i0] + data[2 * i0 + 1]);
                        s1 = i1 < 0 ? 0.0f : 0.5f * (data[2 * i1] + data[2 * i1 + 1]);
                    } else {
                        s0 = data[i0 * channels + src];
                        s1 = i1 < 0 ? 0.0f : data[i1 * channels + src];
                    }
                    // At position 10.25, with 1000 in frame 10 and 2000 in frame 11, this gives
                    // 1250 before gain.
                    out[f * outChannels + c] += (s0 + (s1 - s0) * frac) * gain;
                }
            }
            v.position += step;
            if (!Wrap(v)) {
                // Only marked here, since erasing would upset the loop over m_voices.
                v.position = -1.0; // ended; removed below
                break;
            }
        }
    }
    std::erase_if(m_voices, [](const Voice& v) { return v.position < 0.0; });
    // Limits the sum, not each voice: 0.8 and 0.7 add up to 1.5 and come out as 1.
    for (int i = 0; i < frames * outChannels; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

} // namespace engine
