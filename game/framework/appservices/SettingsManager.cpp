/*
 * Reads and writes three switches through one pair of methods, GetBool and SetBool. Music and
 * sound effects go to the preferences store, haptics to HapticsProvider. SetBool compares with
 * GetBool first and raises the event last, so a listener that reads the setting gets the new
 * state.
 */
#include "game/framework/appservices/SettingsManager.h"

#include "engine/log/Log.h"
#include "engine/storage/Preferences.h"
#include "game/framework/haptics/HapticsProvider.h"

namespace Zanto {

std::string SettingsManager::Key(SettingsType type) {
    switch (type) {
    case SettingsType::Music:
        return "SETTINGS_Music";
    case SettingsType::SFX:
        return "SETTINGS_SFX";
    case SettingsType::Haptics:
        break;
    }
    return {};
}

bool SettingsManager::GetBool(SettingsType type) {
    switch (type) {
    case SettingsType::Haptics: {
        const HapticsProvider* haptics = HapticsProvider::Instance.Get();
        return haptics && haptics->CurrentHapticsData && haptics->CurrentHapticsData->IsEnabled;
    }
    case SettingsType::Music:
        return engine::Preferences::GetInt(Key(type), 0) == 1;
    case SettingsType::SFX:
        return engine::Preferences::GetInt(Key(type), 1) == 1;
    }
    return false;
}

void SettingsManager::SetBool(SettingsType type, bool value) {
    // Defaults count as the present value: turning music off on an empty store writes no key and
    // raises nothing.
    if (value == GetBool(type)) return;
    if (type == SettingsType::Haptics) {
        HapticsProvider* haptics = HapticsProvider::Instance.Get();
        if (!haptics) {
            engine::Log::Error("Failed to switch haptics: there is no HapticsProvider.");
            return;
        }
        // SwapHaptic takes no target value, so the comparison above is what makes this call go the
        // wanted way. The event then carries the state read back from the provider.
        haptics->SwapHaptic();
        OnSettingsChanged.Invoke(SettingsType::Haptics, GetBool(SettingsType::Haptics));
        return;
    }
    const std::string key = Key(type);
    if (key.empty()) return; // not a setting this manager knows
    engine::Preferences::SetInt(key, value ? 1 : 0);
    OnSettingsChanged.Invoke(type, value);
}

} // namespace Zanto
