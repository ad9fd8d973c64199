/*
 * Builds the sound table from an asset and registers that loader under the kind name
 * "SoundDataSO". Load fills a fresh table field by field, passing each sound through
 * ReadAudioSetting, so one bad clip, volume or pitch stops the whole load and no half-filled table
 * is returned.
 */
#include "game/level/sound/SoundDataSO.h"

#include "engine/storage/AssetReader.h"
#include "engine/storage/Assets.h"

namespace Zanto::Vantor {

std::shared_ptr<SoundDataSO> SoundDataSO::Load(const engine::AssetReader& reader) {
    auto data = std::make_shared<SoundDataSO>();
    data->gameMusic = ReadAudioSetting(reader, "gameMusic");
    data->winJingle = ReadAudioSetting(reader, "winJingle");
    data->defeatJingle = ReadAudioSetting(reader, "defeatJingle");
    data->uiClick = ReadAudioSetting(reader, "uiClick");
    // The member's initial value is the fallback, so an asset without this field keeps 0.1
    // seconds. A value of 0 is accepted, -0.1 is refused.
    data->goalFillTimeDelay = reader.Float("goalFillTimeDelay", data->goalFillTimeDelay);
    if (data->goalFillTimeDelay < 0.0f) reader.Fail("goalFillTimeDelay", "must be 0 seconds or more");
    data->goalFillAudio = ReadAudioSetting(reader, "goalFillAudio");
    data->goalCompleteAudio = ReadAudioSetting(reader, "goalCompleteAudio");
    data->comboFeedbackAudio = ReadAudioSetting(reader, "comboFeedbackAudio");
    data->hugeFeedbackAudio = ReadAudioSetting(reader, "hugeFeedbackAudio");
    data->megaStackBlastAudio = ReadAudioSetting(reader, "megaStackBlastAudio");
    data->stackBlastAudio = ReadAudioSetting(reader, "stackBlastAudio");
    data->shuffleHelperUsed = ReadAudioSetting(reader, "shuffleHelperUsed");
    data->tornadoHelperUsed = ReadAudioSetting(reader, "tornadoHelperUsed");
    data->pickerHelperUsed = ReadAudioSetting(reader, "pickerHelperUsed");
    data->powerUpSelectButtonAudio = ReadAudioSetting(reader, "powerUpSelectButtonAudio");
    data->powerUpCancelButtonAudio = ReadAudioSetting(reader, "powerUpCancelButtonAudio");
    data->buyEnergyButtonAudio = ReadAudioSetting(reader, "buyEnergyButtonAudio");
    data->energyReceiveAudio = ReadAudioSetting(reader, "energyReceiveAudio");
    return data;
}

namespace {
// Initialising this constant is what registers the kind, during static initialisation and without
// a call from elsewhere. The lambda returns true only to give the constant a value.
[[maybe_unused]] const bool kRegistered = [] {
    engine::Assets::RegisterKind<SoundDataSO>("SoundDataSO", &SoundDataSO::Load);
    return true;
}();
} // namespace

} // namespace Zanto::Vantor
