#pragma once
// Press and hold to spend pet coins, one per interval; the interval shortens as the player gets further.
// At most one coin a frame, and the timer restarts from 0 after each coin.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "game/framework/economy/Currency.h"
#include "game/meta/pets/PelkoItem.h"

#include <memory>

namespace Zanto::Pelko {

class HoldRewardButton : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
public:
    Economy::Currency TargetCurrency = Economy::Currency::PelkoCoins;
    float baseDelayBetweenSpends = 0.05f;
    engine::Ref<engine::GameObject> spendingParticles;
    engine::Ref<engine::GameObject> onboardingHand;

    float CurrentDelayBetweenSpends = 0.05f;
    bool holding = false;
    float currentTime = 0.0f;
    bool isDisabled = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    void Spend();
    void DisableThis(const std::shared_ptr<const PelkoItem>& item);

private:
    float DelayNow() const;
    void SetActive(engine::Ref<engine::GameObject>& object, bool active);
    int m_unlockListener = 0;
};

} // namespace Zanto::Pelko
