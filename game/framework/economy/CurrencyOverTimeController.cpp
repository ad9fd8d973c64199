/*
 * Gives a currency each time Reset_date is reached and keeps that date in a save file, so that
 * periods go on counting while the application is closed. Awake loads the date and settles what
 * fell due in the meantime with one combined grant; from then on FixedUpdate gives one Amount
 * whenever the date has passed. Both go through CurrencyManager, start the next period from the
 * current time and save the date only after the store has written the amount.
 */
#include "game/framework/economy/CurrencyOverTimeController.h"

#include "engine/storage/PersistentData.h"
#include "engine/storage/SaveFile.h"
#include "game/framework/datetime/DateTimeTools.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/economy/CurrencyManager.h"
#include "game/framework/economy/CurrencyMath.h"
#include "game/framework/economy/CurrencyOverTimeData.h"
#include "game/framework/save/SavesDirectories.h"

#include <chrono>

namespace Zanto::Economy {

std::string CurrencyOverTimeController::SavePath() const {
    return settings ? SavesDirectories::GetPathByType(SaveType::Economy, settings->Name()) : std::string();
}

void CurrencyOverTimeController::Awake() {
    if (!settings) {
        DebugsController::MissingReference("settings");
        return;
    }
    // Has to come before the test below, which would otherwise compare the default Reset_date with
    // the clock instead of the saved one.
    LoadData();
    if (TimeToGive()) CatchUp();
}

void CurrencyOverTimeController::FixedUpdate() {
    if (!settings || !TimeToGive()) return;
    // Without a store the grant stays due instead of being lost.
    if (!CurrencyManager::Instance) return;
    // The next period counts from now, not from the old due date: a 30-minute grant due at
    // 12:00:00 and noticed at 12:00:01 is next due at 12:30:01.
    SetResetDate();
    if (Refresh()) SaveAfterGrant();
}

void CurrencyOverTimeController::SaveAfterGrant() {
    // The grant is on disk already (the store writes each change); the date follows it, so a kill in
    // between gives the grant again at the next start rather than losing it.
    CurrencyManager* store = CurrencyManager::Instance.Get();
    // The check covers every currency in the store, not only the one granted here. While it holds,
    // the new date lives only in Reset_date until a later SaveData.
    if (store && store->HasUnsavedAmounts()) return;
    SaveData();
}

void CurrencyOverTimeController::OnApplicationPause(bool paused) {
    if (paused) SaveData();
}

void CurrencyOverTimeController::OnApplicationQuit() {
    SaveData();
}

bool CurrencyOverTimeController::TimeToGive() const {
    return Reset_date <= UtcClock::Now();
}

// Rounds down before adding: 12:00:00.1234567 with a 30-minute period gives 12:30:00.123456.
UtcClock::TimePoint CurrencyOverTimeController::OnePeriodFrom(UtcClock::TimePoint time) const {
    // Whole microseconds, so the saved text (100 ns steps) reads back as exactly this instant.
    return std::chrono::floor<std::chrono::microseconds>(time) +
           std::chrono::seconds(settings ? settings->PeriodSeconds() : 0);
}

void CurrencyOverTimeController::SetResetDate() {
    Reset_date = OnePeriodFrom(UtcClock::Now());
}

// True means the grant was handed to the store, not that the amount grew: at the cap AddCurrency
// refuses it, and the period still starts again.
bool CurrencyOverTimeController::Refresh() {
    CurrencyManager* store = CurrencyManager::Instance.Get();
    if (!store || !settings) {
        // This can be reached again and again without a store, so the flag, shared with CatchUp,
        // keeps the log to one line.
        if (!m_reportedNoStore) DebugsController::MissingReference("CurrencyManager");
        m_reportedNoStore = true;
        return false;
    }
    store->AddCurrency(settings->CurrencyToGive, settings->Amount);
    return true;
}

// Awake calls this only when the date has passed. With a period of 1800 seconds and 5400 elapsed,
// three whole periods plus the one that fell due make 4 grants; at an Amount of 5 the store gets a
// single AddCurrency of 20, hence one file write and one pair of events.
void CurrencyOverTimeController::CatchUp() {
    CurrencyManager* store = CurrencyManager::Instance.Get();
    if (!store) {
        DebugsController::MissingReference("CurrencyManager");
        m_reportedNoStore = true;
        // Reset_date is left in the past, so the grant stays due and FixedUpdate takes over once a
        // store exists.
        return;
    }
    const auto now = UtcClock::Now();
    const double elapsed = std::chrono::duration<double>(now - Reset_date).count();
    const std::int64_t grants = CurrencyMath::CatchUpGrants(elapsed, settings->PeriodSeconds());
    store->AddCurrency(settings->CurrencyToGive, CurrencyMath::GrantTotal(grants, settings->Amount));
    SetResetDate();
    SaveAfterGrant();
}

// Leaves Reset_date set on every path once settings exist: to the saved date, to that date pulled
// in, or to one period from now. It writes no file itself; a new date is first saved after a
// grant, on pause or on quit.
void CurrencyOverTimeController::LoadData() {
    if (!settings) return;
    const std::string path = SavePath();
    const auto now = UtcClock::Now();
    const std::int64_t period = settings->PeriodSeconds();
    if (!path.empty() && engine::PersistentData::Exists(path)) {
        if (auto saved = engine::SaveFile::ReadObject(path)) {
            CurrencyOverTimeData data;
            engine::ReadJson(*saved, data, path);
            if (auto date = DateTimeTools::TryParse(data._resetDate)) {
                // The current time is floored to microseconds so that a pulled-in date, too,
                // survives being saved and read back. At 12:00 with a 30-minute period, a saved
                // 15:00 becomes 12:30, while a saved 12:20 is kept.
                Reset_date = CurrencyMath::SaneResetDate(
                    *date, std::chrono::floor<std::chrono::microseconds>(now), period);
                if (Reset_date != *date)
                    DebugsController::Send("The saved reset date " + data._resetDate + " of " +
                                               settings->Name() +
                                               " lies more than one period ahead; the clock was set back. "
                                               "The next grant is due one period from now.",
                                           DebugType::Warning);
                DebugsController::Send("Loaded CurrencyOverTimeData at path: " + path);
                return;
            }
            DebugsController::Send("The reset date '" + data._resetDate + "' at path " + path +
                                       " is not a date; starting a new period.",
                                   DebugType::Warning);
            // Starting a full period means that unreadable text neither pays out at once nor
            // blocks later grants.
            Reset_date = OnePeriodFrom(now);
            return;
        }
    }
    // Reached without a usable path, without a file, or when ReadObject returned nothing; the
    // first grant then comes after one full period.
    Reset_date = OnePeriodFrom(now);
    DebugsController::Send("Save for CurrencyOverTimeData with name " + settings->Name() +
                           " doesnt exist. Creating new one");
}

void CurrencyOverTimeController::SaveData() {
    if (!settings) return;
    const std::string path = SavePath();
    if (path.empty()) return; // refused and logged by SavesDirectories
    const CurrencyOverTimeData data{DateTimeTools::Format(Reset_date)};
    if (engine::SaveFile::SaveRecord(path, data))
        DebugsController::Send("Saved CurrencyOverTimeData at path: " + path);
    else
        DebugsController::Send("Failed to save CurrencyOverTimeData at path: " + path, DebugType::Error);
}

} // namespace Zanto::Economy
