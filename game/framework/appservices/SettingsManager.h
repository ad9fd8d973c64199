#pragma once
// The player's on/off settings for music, sound effects and haptics. Music and sound effects are
// preference keys "SETTINGS_Music" and "SETTINGS_SFX" (1 on, 0 off; absent means music off and sound
// effects on); haptics are the switch of HapticsProvider and its record.

#include "game/framework/events/Event.h"

#include <string>

namespace Zanto {

enum class SettingsType { Music = 0, SFX = 1, Haptics = 2 };

class SettingsManager {
public:
    SettingsManager() = delete;

    // Raised inside SetBool after a real change, with the setting and its new value.
    static inline Event<SettingsType, bool> OnSettingsChanged;

    static bool MusicOn() { return GetBool(SettingsType::Music); }
    static bool SFXOn() { return GetBool(SettingsType::SFX); }
    static bool HapticsOn() { return GetBool(SettingsType::Haptics); }
    static void ToggleMusic(bool isOn) { SetBool(SettingsType::Music, isOn); }
    static void ToggleSFX(bool isOn) { SetBool(SettingsType::SFX, isOn); }
    static void ToggleHaptics(bool isOn) { SetBool(SettingsType::Haptics, isOn); }

    // A key holding anything but 1 reads as off. Haptics read as off while there is no haptics service.
    static bool GetBool(SettingsType type);
    // Does nothing when the value is already so; otherwise writes at once and raises OnSettingsChanged.
    static void SetBool(SettingsType type, bool value);

    // "SETTINGS_Music", "SETTINGS_SFX"; empty for Haptics, which has no key.
    static std::string Key(SettingsType type);
};

} // namespace Zanto
