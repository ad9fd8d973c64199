/*
 * Gives the install a lasting identity. Awake registers the object with the save registry,
 * LoadState fills both fields from the preferences store, and Start makes and saves new values
 * when the identifier is still kNone. The day count comes last in Start because it needs a date
 * already loaded or just made.
 */
#include "game/framework/appservices/GameManager.h"

#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/storage/Preferences.h"
#include "game/framework/appservices/InvariantDateText.h"
#include "game/framework/appservices/SaveManager.h"

#include <chrono>

namespace Zanto {

void GameManager::Awake() {
    PersistentSingleton::Awake();
    // An instance marked destroyed must not register, or it would load and save the same two keys.
    if (wasDestroyed) return;
    SaveManager::Add(this);
    engine::Device::SetTargetFrameRate(60);
    engine::Device::SetNeverSleep(true);
}

void GameManager::Start() {
    // The save registry normally loads us first; without it the stored identifier would be taken for a
    // first run and replaced, so read it here.
    if (!m_loaded) LoadState();
    // Only the identifier decides: a stored identifier without a date keeps kNone as its date, and
    // the day count is then 0.
    if (playerId == kNone) {
        const engine::DateTime now = engine::Clock::UtcNow();
        playerId = RandomIdentifier(8) + "_" + InvariantDateText::FullDateShortTime(now);
        installDate = InvariantDateText::FullDateTime(now);
        SaveState();
    }
    daysFromInstall = DaysAfterInstall();
}

void GameManager::SaveState() {
    // Must stay a named local, so that it lives across both writes.
    const engine::Preferences::Batch together;
    engine::Preferences::SetString(kPlayerIdKey, playerId);
    engine::Preferences::SetString(kInstallDateKey, installDate);
}

void GameManager::LoadState() {
    playerId = engine::Preferences::GetString(kPlayerIdKey, kNone);
    installDate = engine::Preferences::GetString(kInstallDateKey, kNone);
    m_loaded = true;
}

// The fields in memory keep their values, so a later SaveState writes both keys back.
void GameManager::DeleteSave() {
    engine::Preferences::DeleteKey(kPlayerIdKey);
    engine::Preferences::DeleteKey(kInstallDateKey);
}

std::string GameManager::RandomIdentifier(int numberOfCharacters) {
    std::string identifier;
    for (int i = 0; i < numberOfCharacters; ++i)
        identifier += characters[engine::Random::Range(0, kCharacterCount)];
    return identifier;
}

int GameManager::DaysAfterInstall() const {
    const auto installed = InvariantDateText::ParseFullDateTime(installDate);
    if (!installed) {
        engine::Log::Warning("Install date '" + installDate +
                             "' could not be read; counting 0 days since install.");
        return 0;
    }
    engine::DateTime now = engine::Clock::UtcNow();
    now.millisecond = 0; // the stored date has whole seconds
    const auto span = engine::Clock::FromUtc(now) - engine::Clock::FromUtc(*installed);
    // Counts full 24-hour spans, not calendar days: from 23:00 to 22:00 the next day is 23 hours,
    // which truncates to 0.
    const auto days = std::chrono::duration_cast<std::chrono::days>(span).count();
    // A date ahead of now means the phone's clock was set back.
    return days > 0 ? static_cast<int>(days) : 0;
}

} // namespace Zanto
