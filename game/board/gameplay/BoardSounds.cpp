/*
 * Each request goes first to the listener, if one is set, and then to the sound service. The
 * listener therefore hears a request even when there is no service to play it, or when the table
 * has no such name.
 */
#include "game/board/gameplay/BoardSounds.h"

#include "game/level/sound/SoundManager.h"

#include <utility>

namespace Zanto::Vantor {
namespace {

BoardSounds::Listener& TheListener() {
    static BoardSounds::Listener listener;
    return listener;
}

// Returns a pointer into the table itself, or null for an unknown name, which the caller turns
// into silence.
const AudioSetting* TableSound(const SoundDataSO& table, std::string_view name) {
    if (name == "stackBlastAudio") return &table.stackBlastAudio;
    if (name == "megaStackBlastAudio") return &table.megaStackBlastAudio;
    if (name == "hugeFeedbackAudio") return &table.hugeFeedbackAudio;
    if (name == "comboFeedbackAudio") return &table.comboFeedbackAudio;
    return nullptr;
}

} // namespace

void BoardSounds::Play(const AudioSetting& setting, float pitchChange) {
    if (auto& listener = TheListener()) listener(&setting, {}, pitchChange);
    SoundManager* sound = SoundManager::Instance().Get();
    if (!sound) return;
    // A pitch change of exactly 0 takes the overload without a pitch argument.
    if (pitchChange != 0.0f)
        sound->Play(setting, pitchChange);
    else
        sound->Play(setting);
}

void BoardSounds::PlayTableSound(std::string_view name) {
    if (auto& listener = TheListener()) listener(nullptr, name, 0.0f);
    SoundManager* sound = SoundManager::Instance().Get();
    if (!sound || !sound->SoundData()) return;
    if (const AudioSetting* setting = TableSound(*sound->SoundData(), name)) sound->Play(*setting);
}

void BoardSounds::SetListener(Listener listener) {
    TheListener() = std::move(listener);
}

} // namespace Zanto::Vantor
