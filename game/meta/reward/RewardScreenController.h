#pragma once
// The reward screen's flow: an unlock opens the item window; its button brings the next item back (the
// bottom elements after a short delay) or, for a finished pet, the pet-complete window with confetti.
// With no coins to spend, or nothing left to spend on, the next button replaces the hold button, also
// when the screen opens that way.

#include "engine/async/Routine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/framework/economy/Currency.h"
#include "game/framework/singletons/SceneSingleton.h"
#include "game/meta/pets/PelkoData.h"

#include <memory>
#include <string>

namespace Zanto::Pelko {

class RewardScreenController : public SceneSingleton<RewardScreenController> {
public:
    float delayBeforeBottomElements = 1.0f;
    engine::Ref<engine::GameObject> holdRewardButton;
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<engine::GameObject> CardParent;
    engine::Ref<engine::GameObject> progressDisplay;
    engine::Ref<engine::GameObject> bottomElements;
    std::string confettiTemplate;
    engine::Ref<engine::Transform> confettiSpawnPosition;
    bool IsDogFinished = false;

    void Start() override;
    void OnDestroy() override;

    void CurrencyUpdated(Economy::Currency currency, int newAmount);
    void PlayerFinishedDog(const std::shared_ptr<const PelkoData>& data);
    void PlayerUnlockedItem(const std::shared_ptr<const PelkoItem>& item);
    void FinishedSpending();
    void CheckIfPetWasCompleted();
    void BottomElementsActivation();

private:
    engine::Routine ShowBottomElementsLater();
    static void SetActive(engine::Ref<engine::GameObject>& object, bool active);
    int m_updated = 0, m_finished = 0, m_unlocked = 0;
};

} // namespace Zanto::Pelko
