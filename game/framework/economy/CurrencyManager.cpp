/*
 * Holds the amounts in AllCurrencyDatas and ties each gain or spend to a file write and its
 * events. Awake builds the records from the game mode's settings and the save files; a gain or
 * spend then changes the record, marks the currency in m_unsaved, writes its file and raises the
 * events, in that order. Write takes the mark off again, so a failed write or a reset stays marked
 * until a later one succeeds. Level currency sits apart in the backpack, in memory only, until
 * CollectLevelCurrency sends it through AddCurrency.
 */
#include "game/framework/economy/CurrencyManager.h"

#include "engine/storage/PersistentData.h"
#include "engine/storage/SaveFile.h"
#include "game/framework/appservices/DeveloperKeys.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/economy/CurrencyEvents.h"
#include "game/framework/economy/CurrencyMath.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/framework/richtext/RichTextExtensions.h"
#include "game/framework/save/SavesDirectories.h"

#include <algorithm>

namespace Zanto::Economy {

std::string CurrencyManager::PathOf(Currency currency) {
    return SavesDirectories::GetPathByType(SaveType::Economy, CurrencyName(currency));
}

void CurrencyManager::Awake() {
    PersistentSingleton::Awake();
    // An instance the base class has marked destroyed stops here, before it reads settings or any
    // save file.
    if (wasDestroyed) return;

    GameModes::GameModeProvider* provider = GameModes::GameModeProvider::Instance.Get();
    const auto container = provider ? provider->CurrentSettings() : nullptr;
    TargetCurrenciesSettings = container ? container->GetSettings<CurrenciesSettings>() : nullptr;
    if (!TargetCurrenciesSettings) {
        DebugsController::Send(
            "CurrencyManager: the game mode has no CurrenciesSettings; no currency is loaded.",
            DebugType::Error);
        return;
    }
    for (const CurrencySettings& entry : TargetCurrenciesSettings->currencySettings)
        LoadCurrency(entry);
}

// Builds one record in two steps: the configured starting amount first, then the saved record in
// its place if a file can be read. Nothing is written here, so a first-run amount reaches the disk
// with the next write of that currency.
void CurrencyManager::LoadCurrency(const CurrencySettings& entry) {
    // Both entries would share one file; the second would only overwrite the first on the next save.
    if (std::any_of(AllCurrencyDatas.begin(), AllCurrencyDatas.end(),
                    [&](const CurrencyData& d) { return d._currency == entry.currency; })) {
        DebugsController::Send("Currency " + CurrencyName(entry.currency) +
                                   " is listed more than once in CurrenciesSettings; it is loaded once.",
                               DebugType::Warning);
        return;
    }
    CurrencyData data{entry.currency, entry.startingAmount};
    const std::string path = PathOf(entry.currency);
    if (!path.empty() && engine::PersistentData::Exists(path)) {
        // A file that does not parse is moved aside by SaveFile and the starting amount stands.
        if (auto saved = engine::SaveFile::ReadObject(path)) {
            // A saved record starts from the record's own defaults: the starting amount is for a first
            // run only, so a file without "_amount" holds 0.
            CurrencyData loaded;
            engine::ReadJson(*saved, loaded, path);
            // The file is named after the currency; whatever else it says, it holds that one.
            loaded._currency = entry.currency;
            data = loaded;
            DebugsController::Send("Loaded CurrencyData at path: " + path);
        }
    }
    AllCurrencyDatas.push_back(data);
}

// The key takes the same path as any gain, so the cap, the file write and the events apply to it
// too.
void CurrencyManager::Update() {
    if (DeveloperKeys::GetKeyDown(DeveloperKey::C)) AddCurrency(Currency::Coins, kDeveloperCoins);
}

// Writes every record, marked or not, which also picks up a reset or an earlier failed write.
void CurrencyManager::OnApplicationPause(bool paused) {
    if (paused) SaveData();
}

void CurrencyManager::OnApplicationQuit() {
    SaveData();
}

// The pointer leads into AllCurrencyDatas and holds only until that vector grows or shrinks, so
// use it at once and don't store it.
const CurrencyData* CurrencyManager::FindData(Currency currency) const {
    for (const CurrencyData& data : AllCurrencyDatas)
        if (data._currency == currency) return &data;
    DebugsController::Send("Failed to get CurrencyData with currency " + CurrencyName(currency) +
                               ". Make sure it exists inside CurrencySettings.",
                           DebugType::Error);
    return nullptr;
}

// Casting const away is sound because this method is not const itself, so the record it reaches
// belongs to a modifiable store.
CurrencyData* CurrencyManager::GetCurrencyData(Currency currency) {
    return const_cast<CurrencyData*>(FindData(currency));
}

int CurrencyManager::GetAmountOf(Currency currency) const {
    const CurrencyData* data = FindData(currency);
    return data ? data->_amount : 0;
}

// A currency without a record counts as 0 here: a price of 1 is refused, while a price of 0
// passes, and FindData logs an error either way.
bool CurrencyManager::CanSpend(Currency currency, int amount) const {
    return GetAmountOf(currency) >= amount;
}

// Needs both a settings entry, for the cap, and a record, for the amount. With a cap of 100,
// adding 10 to 95 stores 100, and the gained event carries 100 as the new amount and 10 as the
// amount asked, not the 5 that fitted.
void CurrencyManager::AddCurrency(Currency currency, int amount) {
    const CurrencySettings* settings =
        TargetCurrenciesSettings ? TargetCurrenciesSettings->GetCorrectSettingsFromCurrency(currency)
                                 : nullptr;
    CurrencyData* data = settings ? GetCurrencyData(currency) : nullptr;
    if (!settings || !data) {
        DebugsController::Send("CurrencySettings for " + CurrencyName(currency) +
                                   " do not exist. Make sure it exists, No currency was added...",
                               DebugType::Error);
        return;
    }
    const int current = data->_amount;
    int newAmount = CurrencyMath::Add(current, amount);
    if (settings->hasMax) {
        // Tested before the clamp below, so an amount already over the cap is left alone: 120
        // under a cap of 100 stays 120, where std::min would cut it to 100. Nothing is marked,
        // written or raised on this path.
        if (current >= settings->maxAmountAllowed) {
            DebugsController::Send("Already have MaxAmount of currency " + CurrencyName(currency) +
                                   ". No currency will be added.");
            return;
        }
        newAmount = std::min(newAmount, settings->maxAmountAllowed);
    }
    data->_amount = newAmount;
    // Marked before the write, so that HasUnsavedAmounts holds until Write has succeeded.
    MarkUnsaved(currency);
    DebugsController::Send(RichTextExtensions::SetColor("Gained", Color::Green()) + " " +
                           std::to_string(amount) + " of currency " + CurrencyName(currency) +
                           ". New amount: " + std::to_string(newAmount));
    // On disk before anyone reacts to it.
    SaveCurrency(currency);
    // Both events pass the local newAmount, so they report the total of this change even if a
    // listener alters the record in between.
    CurrencyEvents::OnCurrencyGained.Invoke(currency, newAmount, amount);
    CurrencyEvents::OnCurrencyUpdated.Invoke(currency, newAmount);
}

void CurrencyManager::SpendCurrency(Currency currency, int amount) {
    CurrencyData* data = GetCurrencyData(currency);
    if (!data) return;
    // Widened to 64 bits before the minus sign, because negating the lowest 32-bit value would
    // overflow an int. Spending 20 from 50 adds -20 and stores 30.
    const int newAmount = CurrencyMath::Add(data->_amount, -static_cast<std::int64_t>(amount));
    data->_amount = newAmount;
    MarkUnsaved(currency);
    DebugsController::Send(RichTextExtensions::SetColor("Spent", Color::Red()) + " " +
                           std::to_string(amount) + " from currency " + CurrencyName(currency) +
                           ". New amount: " + std::to_string(newAmount));
    SaveCurrency(currency);
    CurrencyEvents::OnCurrencySpent.Invoke(currency, newAmount, amount);
    CurrencyEvents::OnCurrencyUpdated.Invoke(currency, newAmount);
}

void CurrencyManager::ResetCurrency(Currency targetCurrency, bool invokeEvent) {
    CurrencyData* data = GetCurrencyData(targetCurrency);
    if (!data) return;
    data->_amount = 0;
    // Not written here: a reset is followed by the amount it resets to (StartingCurrencyAmountSet), and the
    // file should never hold the 0 in between. The next write of any kind takes it along.
    MarkUnsaved(targetCurrency);
    if (invokeEvent) CurrencyEvents::OnCurrencyUpdated.Invoke(targetCurrency, 0);
}

// Finds the entry or appends one at 0, so a currency has a single entry and repeated pickups add
// up in it. The reference holds only until the backpack changes size.
LevelCurrency& CurrencyManager::BackpackEntry(Currency currency) {
    for (LevelCurrency& entry : backpack)
        if (entry.currency == currency) return entry;
    backpack.push_back({currency, 0});
    return backpack.back();
}

void CurrencyManager::AddLevelCurrency(Currency currency, int amount) {
    LevelCurrency& entry = BackpackEntry(currency);
    entry.currentAmount = CurrencyMath::Add(entry.currentAmount, amount);
}

void CurrencyManager::RemoveLevelCurrency(Currency currency) {
    BackpackEntry(currency);
    std::erase_if(backpack, [currency](const LevelCurrency& entry) { return entry.currency == currency; });
}

// Looping over a copy is also what keeps the iteration valid, since a push_back into the backpack
// could move its elements.
void CurrencyManager::CollectLevelCurrency() {
    // A listener of the gained event may add to the backpack; collect what was there when this began.
    const std::vector<LevelCurrency> collected = backpack;
    // Each entry passes the cap by itself: with 90 held, a cap of 100 and 30 collected, the amount
    // becomes 100 and the other 20 are dropped with the backpack.
    for (const LevelCurrency& entry : collected)
        AddCurrency(entry.currency, entry.currentAmount);
    ClearBackpack();
}

void CurrencyManager::ClearBackpack() {
    backpack.clear();
}

bool CurrencyManager::SaveData() {
    bool all = true;
    // Write stands on the left of &&, so the remaining records are still written after one has
    // failed; the other way round, the first failure would skip them.
    for (const CurrencyData& data : AllCurrencyDatas)
        all = Write(data) && all;
    return all;
}

bool CurrencyManager::SaveCurrency(Currency currency) {
    for (const CurrencyData& data : AllCurrencyDatas)
        if (data._currency == currency) return Write(data);
    // No record means there is nothing to write, which counts as success.
    return true;
}

// The one place where marks are removed from m_unsaved. False means only that the file could not
// be written, and the currency then stays marked for a later attempt.
bool CurrencyManager::Write(const CurrencyData& data) {
    const std::string path = PathOf(data._currency);
    // Refused and logged by SavesDirectories; there is nowhere to keep it, so nothing waits for it either.
    if (path.empty()) {
        // Left in place, this mark could never be cleared, and HasUnsavedAmounts would stay true
        // and hold back whatever waits on it.
        std::erase(m_unsaved, data._currency);
        return true;
    }
    if (!engine::SaveFile::SaveRecord(path, data)) {
        DebugsController::Send("Failed to save CurrencyData at path: " + path, DebugType::Error);
        // SaveData also writes records that carry no mark, so a failure has to set one here.
        MarkUnsaved(data._currency);
        return false;
    }
    std::erase(m_unsaved, data._currency);
    DebugsController::Send("Saved CurrencyData at path: " + path);
    return true;
}

// Keeps each currency in the list at most once, however many changes pile up before a write.
void CurrencyManager::MarkUnsaved(Currency currency) {
    if (std::find(m_unsaved.begin(), m_unsaved.end(), currency) == m_unsaved.end())
        m_unsaved.push_back(currency);
}

} // namespace Zanto::Economy
