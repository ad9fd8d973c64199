/*
 * Keeps the switch in two places: CurrentHapticsData, which is saved, and the static HasHaptics,
 * which lets effects be called without an instance. LoadHapticsData and SwapHaptic set both
 * together, and code that changes one must change the other. Until Awake has loaded or created the
 * record, SaveData and SwapHaptic log an error and change nothing.
 */
#include "game/framework/haptics/HapticsProvider.h"

#include "engine/device/Device.h"
#include "engine/services/Haptics.h"
#include "engine/storage/PersistentData.h"
#include "engine/storage/SaveFile.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/haptics/SettingsEvents.h"
#include "game/framework/save/SavesDirectories.h"

namespace Zanto {

std::string HapticsProvider::Path() {
    return SavesDirectories::GetPathByType(SaveType::Haptics, "HapticsData");
}

void HapticsProvider::Awake() {
    PersistentSingleton::Awake();
    // An instance marked destroyed loads no record, so a SaveData call on it cannot overwrite the
    // file.
    if (wasDestroyed) return;
    LoadHapticsData();
}

// The Instance check keeps a duplicate's destruction from switching off the effects of the
// provider that remains.
void HapticsProvider::OnDestroy() {
    // No switch without its service: effects played after it is gone must not reach the phone.
    if (Instance.Get() == this) HasHaptics = false;
}

void HapticsProvider::OnApplicationPause(bool paused) {
    if (paused) SaveData();
}

void HapticsProvider::OnApplicationQuit() {
    SaveData();
}

void HapticsProvider::LoadHapticsData() {
    const std::string path = Path();
    std::optional<engine::OrderedJson> saved;
    if (engine::PersistentData::Exists(path)) {
        saved = engine::SaveFile::ReadObject(path); // a file that does not parse is moved aside
        if (saved) {
            // The field is checked before FromJson builds the record. For example, {"IsEnabled":
            // 1} parses, but 1 is a number and not a boolean, so the record counts as unreadable.
            const auto it = saved->find("IsEnabled");
            if (it == saved->end() || !it->is_boolean()) {
                // A record without a readable switch cannot be trusted; keep it for a look and start over.
                engine::Log::Warning("HapticsData at path: " + path +
                                     " has no readable IsEnabled; it is replaced by a new record.");
                // Moved before the new record is saved, because SaveData writes to this same path.
                engine::SaveFile::MoveAside(path);
                // Emptying saved sends control to the new-record steps below, the same way a
                // missing or unparsable file gets there.
                saved.reset();
            }
        }
    }
    if (saved) {
        CurrentHapticsData = engine::FromJson<HapticsData>(*saved, path);
        HasHaptics = CurrentHapticsData->IsEnabled;
        DebugsController::Send("Loaded HapticsData at path: " + path);
        return;
    }
    CurrentHapticsData = HapticsData{engine::Device::IsIPhone()};
    HasHaptics = CurrentHapticsData->IsEnabled;
    SaveData();
}

bool HapticsProvider::SaveData() {
    if (!CurrentHapticsData) {
        DebugsController::Send("HapticsData is null. Failed to save!", DebugType::Error);
        return false;
    }
    const std::string path = Path();
    // An empty path ends the test at once, so SaveRecord is not called with it.
    if (path.empty() || !engine::SaveFile::SaveRecord(path, *CurrentHapticsData)) {
        // The write failure itself is logged by the storage layer; the last good file stays.
        engine::Log::Error("HapticsData was not saved at path: " + path);
        return false;
    }
    DebugsController::Send("Saved HapticsData at path: " + path);
    return true;
}

void HapticsProvider::SwapHaptic() {
    if (!CurrentHapticsData) {
        engine::Log::Error("HapticsData is null. Failed to swap haptics!");
        return;
    }
    // The record and the gate change before the event, so listeners that read HasHaptics or play
    // an effect meet the new state. Starting from on, both become false and listeners receive
    // false.
    CurrentHapticsData->IsEnabled = !CurrentHapticsData->IsEnabled;
    HasHaptics = CurrentHapticsData->IsEnabled;
    SettingsEvents::OnHapticsStateChanged.Invoke(HasHaptics);
}

void HapticsProvider::Soft() {
    if (HasHaptics) engine::Haptics::PlayEmphasis(kSoftAmplitude, 0.0f);
}

// The strength is passed on as given; the 0 to 1 range is checked where a HapticsSettings asset
// loads.
void HapticsProvider::Single(float strength) {
    if (HasHaptics) engine::Haptics::PlayEmphasis(strength, 0.0f);
}

void HapticsProvider::Continuous(float strength, float duration) {
    if (HasHaptics) engine::Haptics::PlayConstant(strength, 0.0f, duration);
}

void HapticsProvider::Success() {
    if (HasHaptics) engine::Haptics::PlayPreset(engine::HapticPreset::Success);
}

void HapticsProvider::Failure() {
    if (HasHaptics) engine::Haptics::PlayPreset(engine::HapticPreset::Failure);
}

void HapticsProvider::Heavy() {
    if (HasHaptics) engine::Haptics::PlayPreset(engine::HapticPreset::HeavyImpact);
}

void HapticsProvider::StopAll() {
    if (HasHaptics) engine::Haptics::Stop();
}

} // namespace Zanto
