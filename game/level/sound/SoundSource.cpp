#include "game/level/sound/SoundSource.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/framework/debug/DebugsController.h"
#include "game/level/sound/SoundManager.h"

#include <utility>

namespace Zanto::Vantor {

namespace {
// A little longer than the clip, so the player is never taken back while its last samples still sound.
constexpr float kActivationFactor = 1.1f;
} // namespace

void SoundSource::PlayAudio(engine::AudioClipPtr clip, float volume, float pitch) {
    engine::AudioSource* source = audioSource.Get();
    if (source) {
        source->SetClip(clip);
        source->SetVolume(volume);
        source->SetPitch(pitch);
    }
    m_activationTime = (clip ? clip->Length() : 0.0f) * kActivationFactor;
    GetGameObject().SetActive(true);
    if (source)
        source->Play();
    else
        DebugsController::MissingReference("audioSource");
}

void SoundSource::PlayAudio(engine::AudioClipPtr clip, float volume, float pitch, float /*spatialBlend*/) {
    PlayAudio(std::move(clip), volume, pitch);
}

void SoundSource::StopAudio() {
    if (engine::AudioSource* source = audioSource.Get()) source->Stop();
}

void SoundSource::InitializeSoundSource(SoundManager& soundManager) {
    m_soundManager = engine::Ref<SoundManager>(soundManager);
}

void SoundSource::Update() {
    // Game time: while the game is paused a busy player stays busy.
    m_activationTime -= engine::Time::DeltaTime();
    if (m_activationTime > 0.0f) return;
    if (SoundManager* manager = m_soundManager.Get()) manager->ReturnSoundSource(*this);
    GetGameObject().SetActive(false);
}

} // namespace Zanto::Vantor
