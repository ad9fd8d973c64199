/*
 * Plays one clip at a time through a voice of the shared voice mixer, holding only the voice's id.
 * Play() obtains the id, and the setters go through Push(), which sends volume, pitch and loop
 * together. An id of 0 means no voice, so a setter called before Play() just stores its value for
 * later.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSource::~AudioSource() {
    // The world may be torn down without OnDestroy (a reset); the voice must not outlive its source.
    if (m_voice && Audio::Available()) Audio::Voices().Stop(m_voice);
}

void AudioSource::SetVolume(float volume) {
    // NaN is tested first because clamp's comparisons are false for it and would let it through.
    m_volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    Push();
}

void AudioSource::SetPitch(float pitch) {
    m_pitch = std::isnan(pitch) ? 1.0f : std::clamp(pitch, kMinPitch, kMaxPitch);
    Push();
}

void AudioSource::SetLoop(bool loop) {
    m_loop = loop;
    Push();
}

void AudioSource::SetMute(bool mute) {
    m_mute = mute;
    Push();
}

void AudioSource::SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    m_group = std::move(group);
    Push();
}

float AudioSource::EffectiveVolume() const {
    // Muting only sends volume 0, so the voice keeps advancing. Unmuted, volume 0.5 with a group
    // gain of 0.5 gives 0.25.
    if (m_mute) return 0.0f;
    return m_volume * (m_group ? m_group->Gain() : 1.0f);
}

void AudioSource::Push() {
    if (!m_voice) return;
    Audio::Sync();
    m_pushedVolume = EffectiveVolume();
    Audio::Voices().Update(m_voice, {m_pushedVolume, m_pitch, m_loop});
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source on '" + Name() + "'");
        return;
    }
    if (!m_clip) {
        Log::Warning("Audio source on '" + Name() + "' has no clip to play");
        return;
    }
    Audio::Sync();
    // The old voice goes first, since its id is about to be overwritten and nothing could stop it
    // afterwards.
    if (m_voice) Audio::Voices().Stop(m_voice);
    m_pushedVolume = EffectiveVolume();
    m_voice = Audio::Voices().Start(m_clip, {m_pushedVolume, m_pitch, m_loop});
}

void AudioSource::Stop() {
    if (!m_voice) return;
    Audio::Voices().Stop(m_voice);
    m_voice = 0;
}

bool AudioSource::IsPlaying() const {
    if (!m_voice) return false;
    Audio::Sync();
    return Audio::Voices().IsPlaying(m_voice);
}

float AudioSource::Time() const {
    if (!m_voice) return 0.0f;
    Audio::Sync();
    // An ended voice keeps its id here and reports position -1, which becomes 0.
    return static_cast<float>(std::max(0.0, Audio::Voices().Position(m_voice)));
}

void AudioSource::OnEnable() {
    if (m_playOnAwake && m_clip) Play();
}

void AudioSource::Update() {
    // A mixer parameter may have moved since the last frame; follow it.
    if (m_voice && m_group && EffectiveVolume() != m_pushedVolume) Push();
}

void AudioSource::OnDisable() {
    Stop();
}
void AudioSource::OnDestroy() {
    Stop();
}

} // namespace engine
