#pragma once
// The current pet and what has been spent on each of its items, rebuilt from the saved index and amount.
// Items below the index count their whole cost, the item at the index the saved amount, later items 0.

#include "game/meta/pets/PelkoData.h"

#include <memory>
#include <vector>

namespace Zanto::Pelko {

struct UnlockableProgressInfo {
    int CurrentAmountSpent = 0;
    int UnlockableCost = 1;

    float CurrentUnlockableProgressNormalized() const {
        return static_cast<float>(CurrentAmountSpent) / static_cast<float>(UnlockableCost);
    }
    bool IsProgressFinished() const { return CurrentAmountSpent >= UnlockableCost; }
};

class CurrentPelkoDataInfo {
public:
    std::shared_ptr<const PelkoData> CurrentData;
    int CurrentUnlockableIndex = 0;
    bool IsFinished = false;
    std::vector<UnlockableProgressInfo> AllUnlockablesProgress;

    // The records from CurrentUnlockableIndex and the amount spent on that item.
    void InitialSetup(int amountSpentOnCurrent);

    UnlockableProgressInfo& CurrentUnlockableProgressInfo();
    const UnlockableProgressInfo& CurrentUnlockableProgressInfo() const;
    const std::shared_ptr<const PelkoItem>& CurrentUnlocklable() const;
    int CurrentUnlockableCost() const;
    int TotalAmountSpent() const;
    float CurrentProgressNormalized() const;
    bool HasNextUnlockable() const;
    // Also saves the new index.
    void IncreaseUnlockableIndex();
};

} // namespace Zanto::Pelko
