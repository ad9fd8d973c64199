#pragma once
// The currency store: one amount per configured currency, loaded from "/Economy/<name>.json" when it wakes.
// Every change goes through AddCurrency or SpendCurrency, which log it, write that currency's file at once
// (a desktop game can be killed without a pause) and raise CurrencyEvents; the pause and quit write every
// file again.

#include "game/framework/economy/CurrenciesSettings.h"
#include "game/framework/economy/Currency.h"
#include "game/framework/economy/CurrencyData.h"
#include "game/framework/singletons/PersistentSingleton.h"

#include <memory>
#include <string>
#include <vector>

namespace Zanto::Economy {

// An amount collected during a level and not yet added.
struct LevelCurrency {
    Currency currency = Currency::Coins;
    int currentAmount = 0;
};

class CurrencyManager : public PersistentSingleton<CurrencyManager> {
public:
    std::shared_ptr<const CurrenciesSettings> TargetCurrenciesSettings;
    std::vector<CurrencyData> AllCurrencyDatas;
    std::vector<LevelCurrency> backpack;

    // The developer key worth 10 coins a press, in every build.
    static constexpr int kDeveloperCoins = 10;

    void Awake() override;
    // C down this frame: AddCurrency(Coins, kDeveloperCoins).
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // 0 with an error line for a currency without a record.
    int GetAmountOf(Currency currency) const;
    CurrencyData* GetCurrencyData(Currency currency);
    bool CanSpend(Currency currency, int amount) const;

    // Adds up to the cap (refused with a line when already there); sums saturate at the 32-bit limits.
    void AddCurrency(Currency currency, int amount);
    // Subtracts without a check of its own (the amount may go below zero; callers test CanSpend first).
    void SpendCurrency(Currency currency, int amount);
    void ResetCurrency(Currency targetCurrency, bool invokeEvent);

    void AddLevelCurrency(Currency currency, int amount);
    void RemoveLevelCurrency(Currency currency);
    void CollectLevelCurrency();
    void ClearBackpack();

    // Writes every record; a record that could not be written is logged, not reported as saved. True when
    // every record is on disk.
    bool SaveData();
    // Writes the record of one currency; true when it is on disk (or has nowhere to go).
    bool SaveCurrency(Currency currency);
    // An amount changed that is not on disk yet (a reset, or a write that failed). Level progress is kept
    // back while this holds, so a level never counts as won on disk without its coins.
    bool HasUnsavedAmounts() const { return !m_unsaved.empty(); }

    static std::string PathOf(Currency currency);

private:
    void LoadCurrency(const CurrencySettings& entry);
    // The record, or none with the error line.
    const CurrencyData* FindData(Currency currency) const;
    LevelCurrency& BackpackEntry(Currency currency);
    bool Write(const CurrencyData& data);
    void MarkUnsaved(Currency currency);

    std::vector<Currency> m_unsaved;
};

} // namespace Zanto::Economy
