/*
 * Covers how sound settings are read from JSON, from small inline snippets through the shipped
 * table to the running service. Parse feeds text to the loader under an invented file name, so
 * defaults and errors can be tested without files for the settings. The later tests load the real
 * table and then start the launch scene, to see that the table ends up in a working SoundManager.
 */
#include "game/level/sound/SoundDataSO.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/storage/AssetReader.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/Harness.h"
#include "game/level/sound/AudioSetting.h"
#include "game/level/sound/SoundManager.h"
#include "game/scenes/LaunchScene.h"

#include <gtest/gtest.h>
#include <string>

using Zanto::Vantor::AudioSetting;
using Zanto::Vantor::ReadAudioSetting;
using Zanto::Vantor::SoundDataSO;
using Zanto::Vantor::SoundManager;

namespace {

// No such file is opened; the name only labels the reader, and errors must repeat it.
constexpr const char* kFile = "Settings/Sound/Test.json";

std::shared_ptr<SoundDataSO> Parse(const std::string& text) {
    // Held in a local variable so that the parsed document lives until Load has finished with the
    // reader.
    const auto json = engine::OrderedJson::parse(text);
    return SoundDataSO::Load(engine::AssetReader(kFile, json));
}

// A setting may be left out, be null or be given in part, and each missing part gets its own
// default: no clip, volume 1 and pitch 1. A negative pitch such as -1.5 is a legal value and is
// kept.
TEST(AudioSetting, AbsentPartsReadAsNoClipAtFullVolumeAndPitch) {
    const auto data = Parse(R"({"uiClick": {"audioClip": "sounds/ui_click.wav", "pitch": -1.5},
                                "winJingle": null, "defeatJingle": {"volumn": 0.25}})");
    // Holds only if loading the same path twice yields equal clips.
    EXPECT_EQ(data->uiClick.audioClip, engine::AudioClip::LoadAsset("sounds/ui_click.wav"));
    EXPECT_EQ(data->uiClick.volumn, 1.0f);
    EXPECT_EQ(data->uiClick.pitch, -1.5f);
    // winJingle is an explicit null and gameMusic is not mentioned at all; both must read the
    // same.
    for (const AudioSetting* none : {&data->winJingle, &data->gameMusic}) {
        EXPECT_EQ(none->audioClip, nullptr);
        EXPECT_EQ(none->volumn, 1.0f);
        EXPECT_EQ(none->pitch, 1.0f);
    }
    EXPECT_EQ(data->defeatJingle.audioClip, nullptr);
    EXPECT_EQ(data->defeatJingle.volumn, 0.25f);
    EXPECT_EQ(data->goalFillTimeDelay, 0.1f);
}

// The reported field goes as deep as the mistake. A plain string in place of the object is blamed
// on stackBlastAudio, a bad part inside it on stackBlastAudio.audioClip. A clip must be a readable
// sound named by a path inside the asset folder, so absolute paths and paths that step out through
// .. are refused. Volumes of 1.5 and -0.1 fall outside the range, as does a pitch of 3.5.
TEST(AudioSetting, BrokenSettingsNameTheirFileAndField) {
    engine::testing::Harness h; // keeps the clip loader's complaints out of the output
    struct Case {
        const char* json;
        const char* field;
    };
    for (const Case& c : {
             Case{R"({"stackBlastAudio": "sounds/stack_blast.wav"})", "stackBlastAudio"},
             Case{R"({"stackBlastAudio": {"audioClip": 3}})", "stackBlastAudio.audioClip"},
             Case{R"({"stackBlastAudio": {"audioClip": "sounds/missing.wav"}})", "stackBlastAudio.audioClip"},
             Case{R"({"stackBlastAudio": {"audioClip": "GameModes/Vantor.json"}})",
                  "stackBlastAudio.audioClip"},
             Case{R"({"stackBlastAudio": {"audioClip": "../assets/sounds/ui_click.wav"}})",
                  "stackBlastAudio.audioClip"},
             Case{R"({"stackBlastAudio": {"audioClip": "/etc/passwd"}})", "stackBlastAudio.audioClip"},
             Case{R"({"uiClick": {"volumn": 1.5}})", "uiClick.volumn"},
             Case{R"({"uiClick": {"volumn": -0.1}})", "uiClick.volumn"},
             Case{R"({"uiClick": {"pitch": 3.5}})", "uiClick.pitch"},
             Case{R"({"uiClick": {"pitch": "high"}})", "uiClick.pitch"},
             Case{R"({"goalFillTimeDelay": -1})", "goalFillTimeDelay"},
         }) {
        try {
            Parse(c.json);
            ADD_FAILURE() << c.json << " loaded";
        } catch (const engine::ConfigError& e) {
            // File and field are compared whole, so the dotted path is part of what the loader
            // promises.
            EXPECT_EQ(e.File(), kFile) << c.json;
            EXPECT_EQ(e.Field(), c.field) << c.json;
        }
    }
}

// ReadAudioSetting works with a reader for any asset, not just the sound table. An absent field
// yields a setting without a clip and raises no error.
TEST(AudioSetting, OtherAssetsReadTheirOwnSettingsByField) {
    const auto json =
        engine::OrderedJson::parse(R"({"selectAudio": {"audioClip": "sounds/tile_select.wav"}})");
    const engine::AssetReader reader("Tiles/Red.json", json);
    EXPECT_NE(ReadAudioSetting(reader, "selectAudio").audioClip, nullptr);
    EXPECT_EQ(ReadAudioSetting(reader, "landAudio").audioClip, nullptr);
}

TEST(SoundDataSO, TheShippedTableHasAClipForEverySound) {
    const auto data = engine::Assets::Load<SoundDataSO>(Zanto::LaunchScene::kSoundData);
    // The list is written by hand: a sound added to SoundDataSO is checked only once it is added
    // here as well.
    for (const AudioSetting* s :
         {&data->gameMusic, &data->winJingle, &data->defeatJingle, &data->uiClick, &data->goalFillAudio,
          &data->goalCompleteAudio, &data->comboFeedbackAudio, &data->hugeFeedbackAudio,
          &data->megaStackBlastAudio, &data->stackBlastAudio, &data->shuffleHelperUsed,
          &data->tornadoHelperUsed, &data->pickerHelperUsed, &data->powerUpSelectButtonAudio,
          &data->powerUpCancelButtonAudio, &data->buyEnergyButtonAudio, &data->energyReceiveAudio})
        EXPECT_NE(s->audioClip, nullptr);
    EXPECT_EQ(data->gameMusic.audioClip, engine::AudioClip::LoadAsset("sounds/music_loop.wav"));
}

// The launch scene holds the one sound service; it outlives the scene and plays the music when the
// player has it on.
TEST(SoundDataSO, TheLaunchSceneStartsTheSoundServiceForTheWholeRun) {
    engine::Audio::InitHeadless();
    engine::testing::Harness h;
    // Has to be stored before the launch scene loads, because music is off unless the player has
    // turned it on.
    engine::Preferences::SetInt("SETTINGS_Music", 1);
    h.LoadScene("Launch");
    // A few frames let the launch scene hand over to the level, so what follows looks at a service
    // that has survived the change.
    h.Step(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name, "Level");
    SoundManager* manager = SoundManager::Instance().Get();
    ASSERT_NE(manager, nullptr);
    // Counted before the Play call below, while no effect has been requested by this test.
    EXPECT_EQ(manager->deactiveSoundSourceList.size(), 5u);
    ASSERT_NE(manager->musicSource, nullptr);
    EXPECT_EQ(manager->musicSource->Clip(), manager->SoundData()->gameMusic.audioClip);
    EXPECT_TRUE(manager->musicSource->IsPlaying());
    EXPECT_NE(manager->Play(manager->SoundData()->uiClick), nullptr);
    // Checked last, so that it covers startup, the scene change and the played click together.
    EXPECT_FALSE(h.Logs().Contains(engine::LogLevel::Error, "SoundManager"));
    engine::Audio::InitHeadless();
}

} // namespace
