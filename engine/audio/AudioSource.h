#pragma once
// A sound player on a scene object: a clip, volume, pitch, loop, and play/stop with a playing flag.
//
// Pitch is kept in [-3, 3]; a pitch at or below 0 plays silently for the clip's length. Setting a clip on
// a playing source does not stop it: the sound under way finishes, and the new clip is heard from the next
// Play(). A source stops when it is disabled or destroyed.

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <memory>

namespace engine {

class AudioMixerGroup;

class AudioSource : public Behaviour {
public:
    static constexpr float kMinPitch = -3.0f;
    static constexpr float kMaxPitch = 3.0f;

    ~AudioSource() override;

    const AudioClipPtr& Clip() const { return m_clip; }
    void SetClip(AudioClipPtr clip) { m_clip = std::move(clip); }
    float Volume() const { return m_volume; }
    // Kept in [0, 1]; NaN reads as 0.
    void SetVolume(float volume);
    float Pitch() const { return m_pitch; }
    // Kept in [-3, 3]; NaN reads as 1.
    void SetPitch(float pitch);
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop);
    bool Mute() const { return m_mute; }
    void SetMute(bool mute);
    bool PlayOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }
    const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return m_group; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group);

    // Plays the clip from its start (restarting a sound under way). Without a clip, or on a disabled
    // source, logs a warning and plays nothing.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Seconds into the clip of the sound under way, 0 when none.
    float Time() const;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float EffectiveVolume() const;
    void Push();

    AudioClipPtr m_clip;
    std::shared_ptr<AudioMixerGroup> m_group;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    bool m_loop = false;
    bool m_mute = false;
    bool m_playOnAwake = false;
    int m_voice = 0;
    float m_pushedVolume = -1.0f;
};

} // namespace engine
