/*
 * Rebuilds per-item spending from an index and one amount, and answers progress questions from
 * those records. CurrentData and CurrentUnlockableIndex must be set before InitialSetup, and the
 * index must stay inside the item list for the accessors, which do not check it.
 */
#include "game/meta/pets/CurrentPelkoDataInfo.h"

#include "game/meta/pets/PelkoPrefsSaves.h"

namespace Zanto::Pelko {

void CurrentPelkoDataInfo::InitialSetup(int amountSpentOnCurrent) {
    // Costs 10, 22, 36, 53, 74 with index 2 and 5 spent give the amounts 10, 22, 5, 0, 0. Clearing
    // the list invalidates references handed out earlier by CurrentUnlockableProgressInfo.
    AllUnlockablesProgress.clear();
    const int count = static_cast<int>(CurrentData->AllUnlockables.size());
    for (int i = 0; i < count; ++i) {
        UnlockableProgressInfo info;
        info.UnlockableCost = CurrentData->costForEachUnlockable[static_cast<size_t>(i)];
        if (i < CurrentUnlockableIndex)
            info.CurrentAmountSpent = info.UnlockableCost;
        else if (i == CurrentUnlockableIndex)
            info.CurrentAmountSpent = amountSpentOnCurrent;
        AllUnlockablesProgress.push_back(info);
    }
}

UnlockableProgressInfo& CurrentPelkoDataInfo::CurrentUnlockableProgressInfo() {
    return AllUnlockablesProgress[static_cast<size_t>(CurrentUnlockableIndex)];
}
const UnlockableProgressInfo& CurrentPelkoDataInfo::CurrentUnlockableProgressInfo() const {
    return AllUnlockablesProgress[static_cast<size_t>(CurrentUnlockableIndex)];
}
const std::shared_ptr<const PelkoItem>& CurrentPelkoDataInfo::CurrentUnlocklable() const {
    return CurrentData->AllUnlockables[static_cast<size_t>(CurrentUnlockableIndex)];
}
int CurrentPelkoDataInfo::CurrentUnlockableCost() const {
    return CurrentData->costForEachUnlockable[static_cast<size_t>(CurrentUnlockableIndex)];
}
int CurrentPelkoDataInfo::TotalAmountSpent() const {
    int total = 0;
    for (const UnlockableProgressInfo& info : AllUnlockablesProgress)
        total += info.CurrentAmountSpent;
    return total;
}
float CurrentPelkoDataInfo::CurrentProgressNormalized() const {
    // Those amounts total 37, so against a CostToFinishLevel of 195 the progress is about 0.19.
    return static_cast<float>(TotalAmountSpent()) / static_cast<float>(CurrentData->CostToFinishLevel);
}
bool CurrentPelkoDataInfo::HasNextUnlockable() const {
    return CurrentUnlockableIndex + 1 < static_cast<int>(CurrentData->AllUnlockables.size());
}
void CurrentPelkoDataInfo::IncreaseUnlockableIndex() {
    // Call this only when HasNextUnlockable is true, as there is no bound here. Just the index is
    // saved; the records and the saved amount are left alone.
    ++CurrentUnlockableIndex;
    PelkoPrefsSaves::SetCurrentUnlockableIndex(CurrentUnlockableIndex);
}

} // namespace Zanto::Pelko
