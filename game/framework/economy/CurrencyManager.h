#pragma once
// The currency store: one amount per configured currency, loaded from "/Economy/<name>.json" when it wakes
// and written back when the application is paused or quits. Every change goes through AddCurrency or
// SpendCurrency, which log it and raise CurrencyEvents.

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

    // Writes every record; a record that could not be written is logged, not reported as saved.
    void SaveData();

    static std::string PathOf(Currency currency);

private:
    void LoadCurrency(const CurrencySettings& entry);
    // The record, or none with the error line.
    const CurrencyData* FindData(Currency currency) const;
    LevelCurrency& BackpackEntry(Currency currency);
};

} // namespace Zanto::Economy
