#pragma once
// Vibration feedback for the whole game: one global on/off switch, kept in "/Haptics/HapticsData.json",
// and six named effects that drive the phone's haptics. Every effect does nothing while the switch is off.
//
// The switch lives in memory; the record is written when it is first created and then at every pause or
// quit.

#include "game/framework/haptics/HapticsData.h"
#include "game/framework/singletons/PersistentSingleton.h"

#include <optional>
#include <string>

namespace Zanto {

class HapticsProvider : public PersistentSingleton<HapticsProvider> {
public:
    // None until the record has been loaded or created.
    std::optional<HapticsData> CurrentHapticsData;

    // The gate every effect reads: CurrentHapticsData's IsEnabled once the service has woken, false before.
    static inline bool HasHaptics = false;

    static constexpr float kSoftAmplitude = 0.15f;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    static void Soft();
    static void Single(float strength);
    static void Continuous(float strength, float duration);
    static void Success();
    static void Failure();
    static void Heavy();
    static void StopAll();

    // Flips the switch and raises SettingsEvents::OnHapticsStateChanged; the file follows at the next pause
    // or quit.
    void SwapHaptic();

    // Reads the record; a missing or unreadable one is replaced by a new record (on only on an iPhone) and
    // written at once. An unreadable file is kept beside it as "HapticsData.json.corrupt".
    void LoadHapticsData();
    // Writes the record atomically. False (with an error line) when there is no record or the write failed.
    bool SaveData();

    // "/Haptics/HapticsData.json" in the data folder.
    static std::string Path();
};

} // namespace Zanto
