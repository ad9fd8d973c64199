#pragma once
// One sound-effect player of SoundManager's pool: an object with a sound source that is switched on to
// play one effect and switches itself off again, back into the pool, once the effect has had its time
// (1.1 × the clip's length of game time, whether or not the clip was heard).

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Zanto::Vantor {

class SoundManager;

class SoundSource : public engine::Behaviour {
public:
    // Set in the player template.
    engine::Ref<engine::AudioSource> audioSource;

    engine::AudioSource* AudioSource() const { return audioSource.Get(); }

    // Puts the clip, volume and pitch on the sound source, switches the player on and plays.
    void PlayAudio(engine::AudioClipPtr clip, float volume, float pitch);
    // The same; the sound is not placed in the world, so the blend is ignored.
    void PlayAudio(engine::AudioClipPtr clip, float volume, float pitch, float spatialBlend);
    void StopAudio();
    void InitializeSoundSource(SoundManager& soundManager);

    // Seconds of game time left until the player returns itself.
    float ActivationTime() const { return m_activationTime; }

    void Update() override;

private:
    engine::Ref<SoundManager> m_soundManager;
    float m_activationTime = 0.0f;
};

} // namespace Zanto::Vantor
