#include "game/meta/pets/PelkoPlayerLevelProvider.h"

#include "game/framework/debug/DebugsController.h"
#include "game/framework/economy/CurrencyEvents.h"
#include "game/framework/economy/CurrencyMath.h"
#include "game/framework/gamelevels/LevelsSystem.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/framework/scenemanagement/SceneAppManager.h"
#include "game/meta/pets/PelkoEvents.h"
#include "game/meta/pets/PelkoPrefsSaves.h"

#include <algorithm>
#include <limits>
#include <string>

namespace Zanto::Pelko {

namespace {

// A saved number outside what the current designer data allows (the data was shortened, say) is brought
// back into range rather than trusted: an index past the items would read past the cost list.
int Clamped(int value, int low, int high, const char* what) {
    // std::clamp needs low to be no greater than high, so the lists whose sizes are passed in must
    // not be empty.
    const int clamped = std::clamp(value, low, high);
    if (clamped != value)
        DebugsController::Send(std::string("Saved ") + what + " " + std::to_string(value) +
                                   " is out of range; using " + std::to_string(clamped),
                               DebugType::Warning);
    return clamped;
}

} // namespace

int PelkoPlayerLevelProvider::PlayerLevel() const {
    return PelkoPrefsSaves::CurrentPlayerLevel();
}

// Judged by the saved level, not by CurrentDataInfo. With three pets the last level is 2, and a
// larger saved number also counts as the last pet.
bool PelkoPlayerLevelProvider::IsLastPet() const {
    return PlayerLevel() >= static_cast<int>(PelkoDatas->AllPelkoDatas.size()) - 1;
}

bool PelkoPlayerLevelProvider::IsLastPetFinished() const {
    return CurrentDataInfo && CurrentDataInfo->IsFinished && IsLastPet();
}

bool PelkoPlayerLevelProvider::SendsPlayerOnWhenItWakes() const {
    if (Instance != nullptr && Instance.Get() != this) return false; // a later copy, removed as it wakes
    auto* modes = GameModes::GameModeProvider::Instance.Get();
    return modes && modes->CurrentLevelsSystem && modes->CurrentLevelsSystem->ShownLevelIndex() <= 1 &&
           SceneAppManager::Instance.Get() && SceneToLoad;
}

void PelkoPlayerLevelProvider::Awake() {
    const bool sendOn = SendsPlayerOnWhenItWakes();
    PersistentSingleton::Awake();
    if (wasDestroyed) return;
    GenerateNewInfo();
    if (sendOn) SceneAppManager::Instance.Get()->LoadSingle(SceneToLoad);
}

void PelkoPlayerLevelProvider::Start() {
    // The callback captures this object, so the handle is kept for OnDestroy; 0 stands for no
    // subscription.
    m_spentListener = Economy::CurrencyEvents::OnCurrencySpent.Subscribe(
        [this](Economy::Currency currency, int newAmount, int spent) {
            CurrencyWasUpdated(currency, newAmount, spent);
        });
}

void PelkoPlayerLevelProvider::OnDestroy() {
    if (m_spentListener != 0) Economy::CurrencyEvents::OnCurrencySpent.Unsubscribe(m_spentListener);
    m_spentListener = 0;
}

void PelkoPlayerLevelProvider::OnApplicationPause(bool paused) {
    if (paused) SaveAmountSpent();
}

void PelkoPlayerLevelProvider::OnApplicationQuit() {
    SaveAmountSpent();
}

// Copies the amount held in memory to the preferences. UpdateProgress itself saves nothing for a
// spend that leaves the item unfinished.
void PelkoPlayerLevelProvider::SaveAmountSpent() const {
    if (!CurrentDataInfo) return;
    PelkoPrefsSaves::SetCurrentAmountSpentOnUnlockable(
        CurrentDataInfo->CurrentUnlockableProgressInfo().CurrentAmountSpent);
}

void PelkoPlayerLevelProvider::CurrencyWasUpdated(Economy::Currency currency, int, int spent) {
    if (currency != Economy::Currency::PelkoCoins) return;
    UpdateProgress(spent);
}

void PelkoPlayerLevelProvider::UpdateProgress(int amountSpent) {
    if (!CurrentDataInfo) return;
    UnlockableProgressInfo& info = CurrentDataInfo->CurrentUnlockableProgressInfo();
    // The last pet's last item keeps counting for good; the sum stops at the 32-bit limit.
    info.CurrentAmountSpent = Economy::CurrencyMath::Add(info.CurrentAmountSpent, amountSpent);
    // The coins are gone from the balance now, so what they bought is written now too.
    SaveAmountSpent();
    if (PelkoEvents::OnUnlockableProgressUpdate.HasListeners())
        PelkoEvents::OnUnlockableProgressUpdate.Invoke(info.CurrentUnlockableProgressNormalized());
    if (PelkoEvents::OnLevelProgress.HasListeners())
        PelkoEvents::OnLevelProgress.Invoke(CurrentDataInfo->CurrentProgressNormalized());
    if (info.IsProgressFinished()) UnlockableTransition();
}

void PelkoPlayerLevelProvider::UnlockableTransition() {
    const std::shared_ptr<const PelkoItem> item = CurrentDataInfo->CurrentUnlocklable();
    if (PelkoEvents::OnItemUnlocked.HasListeners()) PelkoEvents::OnItemUnlocked.Invoke(item);
    if (CurrentDataInfo->HasNextUnlockable()) {
        CurrentDataInfo->IncreaseUnlockableIndex();
        // The amount of the item just unlocked must not be read back onto the next one after a restart.
        PelkoPrefsSaves::ResetAmountSpentOnUnlockable();
        return;
    }
    CurrentDataInfo->IsFinished = true;
    const std::shared_ptr<const PelkoData> data = CurrentDataInfo->CurrentData;
    if (PelkoEvents::OnDogFinished.HasListeners()) PelkoEvents::OnDogFinished.Invoke(data);
    LevelTransition();
}

// The three saved values change before GenerateNewInfo reads them back. Finishing pet 0 on item 4
// stores level 1, item 0 and no amount, so the new state begins at the first item of pet 1. The
// event comes last and finds that state in place.
void PelkoPlayerLevelProvider::LevelTransition() {
    if (IsLastPet()) return;
    PelkoPrefsSaves::IncreasePlayerLevel();
    PelkoPrefsSaves::SetCurrentUnlockableIndex(0);
    PelkoPrefsSaves::ResetAmountSpentOnUnlockable();
    GenerateNewInfo();
    if (PelkoEvents::OnPlayerLevelTransition.HasListeners())
        PelkoEvents::OnPlayerLevelTransition.Invoke(PelkoPrefsSaves::CurrentPlayerLevel());
}

void PelkoPlayerLevelProvider::GenerateNewInfo() {
    const int petCount = static_cast<int>(PelkoDatas->AllPelkoDatas.size());
    const int level = Clamped(PelkoPrefsSaves::CurrentPlayerLevel(), 0, petCount - 1, "pet level");
    auto info = std::make_unique<CurrentPelkoDataInfo>();
    info->CurrentData = PelkoDatas->AllPelkoDatas[static_cast<size_t>(level)];
    const int itemCount = static_cast<int>(info->CurrentData->AllUnlockables.size());
    info->CurrentUnlockableIndex =
        Clamped(PelkoPrefsSaves::CurrentUnlockableIndex(), 0, itemCount - 1, "item index");
    const int cost =
        info->CurrentData->costForEachUnlockable[static_cast<size_t>(info->CurrentUnlockableIndex)];
    const bool lastItemOfLastPet = level == petCount - 1 && info->CurrentUnlockableIndex == itemCount - 1;
    // Only the last pet's last item may stand at or past its cost: it keeps every coin spent after the end.
    const int highest = lastItemOfLastPet ? std::numeric_limits<int>::max() : cost - 1;
    const int amount = Clamped(PelkoPrefsSaves::CurrentAmountSpentOnUnlockable(), 0, highest, "amount spent");
    info->InitialSetup(amount);
    info->IsFinished = lastItemOfLastPet && amount >= cost;
    CurrentDataInfo = std::move(info);
}

} // namespace Zanto::Pelko
