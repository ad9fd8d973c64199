/*
 * Turns gain and spend events into a label that counts towards the new amount. Awake writes the
 * balance at once and subscribes, and Start records that balance as the base of the first count.
 * Each event for the display's own currency then fires a trigger and starts a tween from the
 * previous target, whose steps go through UpdateText to the label.
 */
#include "game/framework/economy/display/AnimatedCurrencyDisplay.h"

#include "game/framework/economy/CurrencyEvents.h"
#include "game/framework/economy/CurrencyManager.h"

namespace Zanto::Economy::Display {

void AnimatedCurrencyDisplay::Awake() {
    CurrencyDisplay::Awake();
    engine::Ref<AnimatedCurrencyDisplay> self(this);
    m_gained = CurrencyEvents::OnCurrencyGained.Subscribe([self](Currency c, int amount, int gained) {
        if (AnimatedCurrencyDisplay* display = self.Get()) display->GainedCurrency(c, amount, gained);
    });
    m_spent = CurrencyEvents::OnCurrencySpent.Subscribe([self](Currency c, int amount, int lost) {
        if (AnimatedCurrencyDisplay* display = self.Get()) display->LostCurrency(c, amount, lost);
    });
}

void AnimatedCurrencyDisplay::Start() {
    if (CurrencyManager* store = CurrencyManager::Instance.Get())
        currentAmount = store->GetAmountOf(currency);
}

void AnimatedCurrencyDisplay::OnDestroy() {
    if (m_gained) CurrencyEvents::OnCurrencyGained.Unsubscribe(m_gained);
    if (m_spent) CurrencyEvents::OnCurrencySpent.Unsubscribe(m_spent);
    m_gained = m_spent = 0;
    // Ends a count still in progress, along with the subscriptions.
    increasingTask.Kill();
}

void AnimatedCurrencyDisplay::GainedCurrency(Currency c, int amount, int) {
    Changed(c, amount, gainTrigger);
}

void AnimatedCurrencyDisplay::LostCurrency(Currency c, int amount, int) {
    Changed(c, amount, lossTrigger);
}

void AnimatedCurrencyDisplay::Changed(Currency c, int amount, const std::string& trigger) {
    // The events cover other currencies too, so this test comes before the trigger.
    if (c != currency) return;
    if (engine::Animator* animator = anim.Get()) animator->SetTrigger(trigger);
    UpdateDisplay(amount);
}

void AnimatedCurrencyDisplay::UpdateDisplay(int amount) {
    // Two counts running together would both write the label, so the old one ends first.
    increasingTask.Kill();
    engine::Ref<AnimatedCurrencyDisplay> self(this);
    increasingTask = engine::Tween::Int(currentAmount, amount, increasingDuration, [self](int value) {
        if (AnimatedCurrencyDisplay* display = self.Get()) display->UpdateText(value);
    });
    increasingTask.SetEase(easing).SetTarget(*this);
    // Moved only after the tween has taken the old value as its start. If a count from 10 to 20 is
    // cut short at 14 by a new amount of 25, the next one runs from 20 to 25.
    currentAmount = amount;
}

void AnimatedCurrencyDisplay::UpdateText(int newValue) {
    WriteAmount(newValue);
}

} // namespace Zanto::Economy::Display
