/*
 * Runs a pool of effect players and one music source that outlive scene changes. Awake settles
 * which manager stays, then Start builds the pool, sets the music and subscribes to scene loads
 * and settings. An effect takes a player from the idle list, passes the time gap unless it came
 * through PlayWithoutTimeGap, and is started by PlayOn. The player puts itself back through
 * ReturnSoundSource when its busy time is over.
 */
#include "game/level/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/scenemanagement/SceneAppManager.h"

#include <algorithm>
#include <utility>

namespace Zanto::Vantor {

void SoundManager::Awake() {
    if (instance != nullptr && instance.Get() != this) {
        // The scene that holds the manager was loaded again: the first one keeps playing.
        engine::DestroyImmediate(GetGameObject());
        return;
    }
    instance = engine::Ref<SoundManager>(this);
    engine::DontDestroyOnLoad(GetGameObject());
    isInitialized = true;
}

void SoundManager::Start() {
    // Awake leaves this false on a duplicate manager, which must neither build a pool nor
    // subscribe.
    if (!isInitialized) return;
    SetUp();
    if (soundData)
        SetMusic(soundData->gameMusic);
    else
        DebugsController::MissingReference("soundData");
    // Has to follow SetMusic, because ToggleMusic starts nothing while the source has no clip.
    ToggleMusic(SettingsManager::MusicOn());
    engine::Ref<SoundManager> self(this);
    m_settingsListener = SettingsManager::OnSettingsChanged.Subscribe([self](SettingsType type, bool isOn) {
        if (SoundManager* manager = self.Get()) manager->SettingsChanged(type, isOn);
    });
}

void SoundManager::OnDestroy() {
    // The reference is set only where SetUp subscribes, so without a SceneAppManager there is
    // nothing to undo here. For the settings listener below, 0 means not subscribed.
    if (SceneAppManager* scenes = m_sceneAppManager.Get())
        scenes->OnNewSceneLoaded.Unsubscribe(m_sceneListener);
    if (m_settingsListener) SettingsManager::OnSettingsChanged.Unsubscribe(m_settingsListener);
    m_settingsListener = 0;
}

void SoundManager::SetUp() {
    deactiveSoundSourceList.clear();
    deactiveSoundSourceList.reserve(kInitialSoundSources);
    for (int i = 0; i < kInitialSoundSources; ++i)
        SpawnSoundSource();

    SceneAppManager* scenes = SceneAppManager::Instance.Get();
    if (!scenes) {
        engine::Log::Warning(
            "SoundManager found no SceneAppManager: the music is not set again on scene loads.");
        return;
    }
    m_sceneAppManager = engine::Ref<SceneAppManager>(scenes);
    engine::Ref<SoundManager> self(this);
    m_sceneListener = scenes->OnNewSceneLoaded.Subscribe([self](const SceneAppManager::SceneRef&) {
        SoundManager* manager = self.Get();
        if (manager && manager->soundData) manager->SetMusic(manager->soundData->gameMusic);
    });
}

void SoundManager::SettingsChanged(SettingsType type, bool isOn) {
    // Effects read their setting at each play; only the music has to follow a change at once.
    if (type == SettingsType::Music) ToggleMusic(isOn);
}

SoundSource* SoundManager::Play(const AudioSetting& audioSetting) {
    return Play(audioSetting.audioClip, audioSetting.volumn, audioSetting.pitch);
}

SoundSource* SoundManager::Play(const AudioSetting& audioSetting, float pitchChange) {
    // A pitch of 2.8 shifted by 0.5 gives 3.3 and is held at 3.
    const float pitch = std::clamp(audioSetting.pitch + pitchChange, engine::AudioSource::kMinPitch,
                                   engine::AudioSource::kMaxPitch);
    return Play(audioSetting.audioClip, audioSetting.volumn, pitch);
}

SoundSource* SoundManager::Play(engine::AudioClipPtr clip, float volumn, float pitch) {
    if (!clip) return nullptr;
    // Taken before the gap check, because CanPlayNextSound records the time when it says yes. If
    // no player can be had, the call leaves that time untouched and does not hold back the next
    // effect.
    SoundSource* player = GetSoundSource();
    if (!player) return nullptr;
    if (!CanPlayNextSound()) {
        ReturnSoundSource(*player);
        player->GetGameObject().SetActive(false);
        // A non-null result therefore does not prove that the sound was started.
        return player;
    }
    return PlayOn(player, std::move(clip), volumn, pitch);
}

SoundSource* SoundManager::PlayWithoutTimeGap(const AudioSetting& audioSetting) {
    // Checked before GetSoundSource, so that a setting without a clip takes no player out of the
    // pool; PlayOn itself checks only the player.
    if (!audioSetting.audioClip) return nullptr;
    return PlayOn(GetSoundSource(), audioSetting.audioClip, audioSetting.volumn, audioSetting.pitch);
}

SoundSource* SoundManager::PlayOn(SoundSource* player, engine::AudioClipPtr clip, float volumn, float pitch) {
    if (!player) return nullptr;
    // Silenced effects still take their player and their time, so switching effects off changes nothing
    // but what is heard.
    player->PlayAudio(std::move(clip), SettingsManager::SFXOn() ? volumn : 0.0f, pitch);
    return player;
}

bool SoundManager::CanPlayNextSound() {
    // Real time: game time stands still in a pause, and the pause window's own clicks must still sound.
    const double now = engine::Time::RealtimeSinceStartup();
    // A dropped effect does not move the recorded time. With the last one at 10.00 and a gap of
    // 0.03, a call at 10.02 is dropped and one at 10.04 plays, though it comes only 0.02 after the
    // dropped one.
    if (now - lastSoundFxPlayed < minTimeGapBetweenTwoSounds) return false;
    lastSoundFxPlayed = now;
    return true;
}

void SoundManager::SetMusic(const AudioSetting& music) {
    engine::AudioSource* source = musicSource.Get();
    if (!source) return;
    source->SetClip(music.audioClip);
    source->SetVolume(music.volumn);
    source->SetPitch(music.pitch);
    source->SetLoop(true);
}

void SoundManager::ToggleMusic(bool isOn) {
    engine::AudioSource* source = musicSource.Get();
    if (!source) return;
    const bool playing = source->IsPlaying();
    // Music that is already playing is left alone, so switching it on twice does not start the
    // track over.
    if (isOn && !playing && source->Clip())
        source->Play();
    else if (!isOn && playing)
        source->Stop();
}

SoundSource* SoundManager::SpawnSoundSource() {
    engine::GameObject* object = engine::Instantiate(soundSourceTemplate, &GetTransform());
    if (!object) return nullptr; // Instantiate has said why
    SoundSource* player = object->GetComponent<SoundSource>();
    if (!player) {
        engine::Log::Error("The template '" + soundSourceTemplate + "' carries no SoundSource.");
        engine::Destroy(*object);
        return nullptr;
    }
    player->InitializeSoundSource(*this);
    object->SetActive(false);
    // The new player is idle and listed although its pointer is also returned. Take players
    // through GetSoundSource: one used straight from here would still be in the list and could be
    // handed out again while it sounds.
    deactiveSoundSourceList.emplace_back(player);
    return player;
}

SoundSource* SoundManager::GetSoundSource() {
    while (true) {
        // The pool grows by one only when no player is idle, and it has no upper limit: with the
        // first five busy, a sixth effect makes a sixth player.
        if (deactiveSoundSourceList.empty() && !SpawnSoundSource()) return nullptr;
        engine::Ref<SoundSource> first = deactiveSoundSourceList.front();
        deactiveSoundSourceList.erase(deactiveSoundSourceList.begin());
        // A player destroyed from outside is dropped from the pool, not handed out.
        if (SoundSource* player = first.Get()) return player;
    }
}

void SoundManager::ReturnSoundSource(SoundSource& soundSource) {
    // A player listed twice could be handed out for two effects at once, and the second would
    // replace the clip of the first.
    const bool listed =
        std::any_of(deactiveSoundSourceList.begin(), deactiveSoundSourceList.end(),
                    [&](const engine::Ref<SoundSource>& idle) { return idle.Get() == &soundSource; });
    if (!listed) deactiveSoundSourceList.emplace_back(soundSource);
}

void SoundManager::DebugCustom(const std::string& /*message*/) {}

} // namespace Zanto::Vantor
