#pragma once
// The pet game's preference keys. Every write goes to the store at once; the amount spent is only written
// by the pet service when the application pauses or quits.

#include <string_view>

namespace Zanto::Pelko {

class PelkoPrefsSaves {
public:
    PelkoPrefsSaves() = delete;

    static constexpr std::string_view kPlayerLevel = "PELKO_PLAYERLEVEL";
    static constexpr std::string_view kUnlockableIndex = "PELKO_UNLOCKABLE_INDEX";
    static constexpr std::string_view kAmountSpent = "PELKO_UNLOCKABLE_AMOUNT_SPENT";
    static constexpr std::string_view kUnlockableProgress = "PELKO_UNLOCKABLE_PROGRESS";

    static int CurrentPlayerLevel();
    static void IncreasePlayerLevel();
    static int CurrentUnlockableIndex();
    static void SetCurrentUnlockableIndex(int index);
    static int CurrentAmountSpentOnUnlockable();
    static void SetCurrentAmountSpentOnUnlockable(int amount);
    static void ResetAmountSpentOnUnlockable();
    static float CurrentUnlockableProgress();
    static void SetCurrentUnlockableProgress(float progress);
};

} // namespace Zanto::Pelko
