#pragma once
// The game mode's sound table: the music, the jingles and every effect the level and its windows play,
// each an AudioSetting. Loaded from a "SoundDataSO" asset; a setting left out plays nothing.
//
//     { "type": "SoundDataSO", "gameMusic": { "audioClip": "sounds/music_loop.wav", "volumn": 0.5 },
//       "uiClick": { "audioClip": "sounds/ui_click.wav" }, "goalFillTimeDelay": 0.1 }

#include "game/framework/settings/SettingsSO.h"
#include "game/level/sound/AudioSetting.h"

#include <memory>

namespace engine {
class AssetReader;
}

namespace Zanto::Vantor {

class SoundDataSO : public SettingsSO {
public:
    AudioSetting gameMusic;
    AudioSetting winJingle;
    AudioSetting defeatJingle;
    AudioSetting uiClick;
    // Seconds the goal display waits at least between two goal-fill sounds.
    float goalFillTimeDelay = 0.1f;
    AudioSetting goalFillAudio;
    AudioSetting goalCompleteAudio;
    AudioSetting comboFeedbackAudio;
    AudioSetting hugeFeedbackAudio;
    AudioSetting megaStackBlastAudio;
    AudioSetting stackBlastAudio;
    AudioSetting shuffleHelperUsed;
    AudioSetting tornadoHelperUsed;
    AudioSetting pickerHelperUsed;
    AudioSetting powerUpSelectButtonAudio;
    AudioSetting powerUpCancelButtonAudio;
    AudioSetting buyEnergyButtonAudio;
    AudioSetting energyReceiveAudio;

    static std::shared_ptr<SoundDataSO> Load(const engine::AssetReader& reader);
};

} // namespace Zanto::Vantor
