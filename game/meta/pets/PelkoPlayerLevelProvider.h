#pragma once
// The pet progression service: counts every pet-coin spend toward the current item of the current pet,
// unlocks items and moves on to the next pet. It lives for the whole run.
//
// When it first wakes, a player still on the first level is sent on to SceneToLoad at once.
//
// Saving: the pet level and item index are written as they change, and the amount spent on the current
// item at every spend (coins that have left the balance must not lose what they bought to a kill), as well
// as when the application pauses or quits; at an unlock it is deleted, since the next item starts at 0.
//
// The last pet stays current for good: once finished, every later spend counts on its last item and
// announces that item and the finish again.

#include "game/framework/economy/Currency.h"
#include "game/framework/scenemanagement/SceneData.h"
#include "game/framework/singletons/PersistentSingleton.h"
#include "game/meta/pets/CurrentPelkoDataInfo.h"
#include "game/meta/pets/PelkoDatasContainer.h"

#include <memory>

namespace Zanto::Pelko {

class PelkoPlayerLevelProvider : public PersistentSingleton<PelkoPlayerLevelProvider> {
public:
    // Designer-set.
    std::shared_ptr<const PelkoDatasContainer> PelkoDatas;
    std::shared_ptr<const SceneData> SceneToLoad;

    std::unique_ptr<CurrentPelkoDataInfo> CurrentDataInfo;

    int PlayerLevel() const;
    // Whether this provider, waking as the run's first, sends the player on to SceneToLoad: a screen
    // that adds it can skip building what would never be seen.
    bool SendsPlayerOnWhenItWakes() const;
    // Whether the last pet has been dressed in full.
    bool IsLastPetFinished() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void CurrencyWasUpdated(Economy::Currency currency, int newAmount, int spent);
    void UpdateProgress(int amountSpent);
    void UnlockableTransition();
    void LevelTransition();
    void GenerateNewInfo();

private:
    bool IsLastPet() const;
    void SaveAmountSpent() const;
    int m_spentListener = 0;
};

} // namespace Zanto::Pelko
