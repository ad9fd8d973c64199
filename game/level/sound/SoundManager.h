#pragma once
// The game's one sound service. Effects play on a pool of SoundSource players; an effect that comes less
// than minTimeGapBetweenTwoSounds after the previous one is dropped, so a burst of blasts in one frame is
// heard once. With sound effects switched off, effects still take players and count for the gap, at
// volume 0. One looping music track follows the player's music setting.
//
//     if (SoundManager* sound = SoundManager::Instance().Get())
//         sound->Play(sound->SoundData()->uiClick);
//
// The first manager to wake becomes Instance and keeps its object across scene loads; a later one
// destroys its own object when it wakes. The gap is measured in real time, so clicks in the pause and
// settings windows still sound while the game is paused; a player's busy time runs on game time.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/framework/appservices/SettingsManager.h"
#include "game/level/sound/AudioSetting.h"
#include "game/level/sound/SoundDataSO.h"
#include "game/level/sound/SoundSource.h"

#include <memory>
#include <string>
#include <vector>

namespace Zanto {
class SceneAppManager;
}

namespace Zanto::Vantor {

class SoundManager : public engine::Behaviour {
public:
    static constexpr int kInitialSoundSources = 5;

    static const engine::Ref<SoundManager>& Instance() { return instance; }
    const std::shared_ptr<const SoundDataSO>& SoundData() const { return soundData; }
    bool IsSoundOn() const { return soundOn; }

    // Set in the scene: the music player on this object, the sound table and the player template's name.
    engine::Ref<engine::AudioSource> musicSource;
    std::shared_ptr<const SoundDataSO> soundData;
    std::string soundSourceTemplate;
    // The idle players, first in first out.
    std::vector<engine::Ref<SoundSource>> deactiveSoundSourceList;
    bool soundOn = false;
    // Real seconds since start when the last effect played.
    double lastSoundFxPlayed = 0.0;
    float minTimeGapBetweenTwoSounds = 0.03f;
    bool isInitialized = false;

    // Plays an effect; none without a clip. Within the gap the player taken is put back unplayed and
    // still returned.
    SoundSource* Play(const AudioSetting& audioSetting);
    // The same with the pitch shifted, kept within [-3, 3].
    SoundSource* Play(const AudioSetting& audioSetting, float pitchChange);
    SoundSource* Play(engine::AudioClipPtr clip, float volumn, float pitch);
    // Ignores the gap and does not count for it.
    SoundSource* PlayWithoutTimeGap(const AudioSetting& audioSetting);
    // False within the gap; otherwise records now as the last effect and gives true.
    bool CanPlayNextSound();

    // Puts the clip, volume and pitch on the music player and makes it loop; does not start or stop it.
    void SetMusic(const AudioSetting& music);
    // Starts the music when on and not playing, stops it when off and playing.
    void ToggleMusic(bool isOn);

    // The pool. A spawned player is a switched-off copy of the template under this object, idle.
    SoundSource* SpawnSoundSource();
    SoundSource* GetSoundSource();
    void ReturnSoundSource(SoundSource& soundSource);

    // The pool and the scene-load subscription; run before the first frame.
    void SetUp();
    void DebugCustom(const std::string& message);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    SoundSource* PlayOn(SoundSource* player, engine::AudioClipPtr clip, float volumn, float pitch);
    void SettingsChanged(SettingsType type, bool isOn);

    static inline engine::Ref<SoundManager> instance;

    engine::Ref<SceneAppManager> m_sceneAppManager;
    int m_sceneListener = 0;
    int m_settingsListener = 0;
};

} // namespace Zanto::Vantor
