/*
 * Spends coins while the button is held. Update gathers frame time and calls Spend when the
 * interval is reached. The pet service reacts inside the store's spend call, so an unlock can run
 * DisableThis before Spend has finished.
 */
#include "game/meta/reward/HoldRewardButton.h"

#include "engine/time/Time.h"
#include "game/framework/economy/CurrencyManager.h"
#include "game/framework/haptics/HapticsProvider.h"
#include "game/meta/pets/PelkoEvents.h"
#include "game/meta/pets/PelkoPlayerLevelProvider.h"

namespace Zanto::Pelko {

namespace {
// A missing store counts as no coins, which leaves the button disabled from Start.
int Held(Economy::Currency currency) {
    auto* store = Economy::CurrencyManager::Instance.Get();
    return store ? store->GetAmountOf(currency) : 0;
}
} // namespace

float HoldRewardButton::DelayNow() const {
    auto* pets = PelkoPlayerLevelProvider::Instance.Get();
    const int index = pets && pets->CurrentDataInfo ? pets->CurrentDataInfo->CurrentUnlockableIndex : 0;
    const int level = pets ? pets->PlayerLevel() : 0;
    // Item 2 of pet 1 gives 0.05 / (2 + 1 + 1) = 0.0125 seconds. The added 1 keeps the divisor
    // above zero for the first item of the first pet, which gets the full base delay.
    return baseDelayBetweenSpends / static_cast<float>(index + level + 1);
}

void HoldRewardButton::SetActive(engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

void HoldRewardButton::Start() {
    auto* pets = PelkoPlayerLevelProvider::Instance.Get();
    const bool veryFirstItem = pets && pets->CurrentDataInfo &&
                               pets->CurrentDataInfo->CurrentUnlockableIndex == 0 && pets->PlayerLevel() == 0;
    if (veryFirstItem) SetActive(onboardingHand, true);
    CurrentDelayBetweenSpends = DelayNow();
    // A finished game has nothing left to spend on.
    isDisabled = Held(TargetCurrency) <= 0 || (pets && pets->IsLastPetFinished());
    m_unlockListener = PelkoEvents::OnItemUnlocked.Subscribe(
        [this](const std::shared_ptr<const PelkoItem>& item) { DisableThis(item); });
}

void HoldRewardButton::OnDestroy() {
    if (m_unlockListener != 0) PelkoEvents::OnItemUnlocked.Unsubscribe(m_unlockListener);
    m_unlockListener = 0;
}

void HoldRewardButton::OnPointerDown(engine::PointerEventData&) {
    holding = true;
}

// The time gathered so far is kept on release, so several short presses can add up to one
// interval.
void HoldRewardButton::OnPointerUp(engine::PointerEventData&) {
    holding = false;
    SetActive(spendingParticles, false);
}

void HoldRewardButton::Update() {
    if (isDisabled || !holding) return;
    SetActive(spendingParticles, true);
    currentTime += engine::Time::DeltaTime();
    if (currentTime >= CurrentDelayBetweenSpends) Spend();
}

void HoldRewardButton::Spend() {
    if (auto* store = Economy::CurrencyManager::Instance.Get()) store->SpendCurrency(TargetCurrency, 1);
    HapticsProvider::Soft();
    // Read again after the spend, because the last coin may just have gone. Nothing in this class
    // clears isDisabled after Start.
    if (Held(TargetCurrency) <= 0) {
        isDisabled = true;
        holding = false;
        SetActive(spendingParticles, false);
        SetActive(onboardingHand, false);
    }
    currentTime = 0.0f;
}

// An unlock ends the current press, so the player has to press again before coins go toward the
// next item. The item itself is not needed.
void HoldRewardButton::DisableThis(const std::shared_ptr<const PelkoItem>&) {
    CurrentDelayBetweenSpends = DelayNow();
    holding = false;
    SetActive(spendingParticles, false);
    SetActive(onboardingHand, false);
}

} // namespace Zanto::Pelko
