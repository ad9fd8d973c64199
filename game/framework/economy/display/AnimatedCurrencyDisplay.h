#pragma once
// A counter that counts up or down to each new amount of its currency and plays a gain or loss trigger.
// It follows gains and spends only: a reset of the currency does not move it.

#include "engine/anim/Animator.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "game/framework/economy/display/CurrencyDisplay.h"

#include <string>

namespace Zanto::Economy::Display {

class AnimatedCurrencyDisplay : public CurrencyDisplay {
public:
    float increasingDuration = 0.0f;
    engine::Ease easing = engine::Ease::Linear;
    engine::Ref<engine::Animator> anim;
    std::string gainTrigger;
    std::string lossTrigger;

    // The amount the counter is heading for.
    int currentAmount = 0;
    engine::Tween increasingTask;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void GainedCurrency(Currency currency, int amount, int amountGained);
    void LostCurrency(Currency currency, int amount, int amountLost);
    // Counts from the last target (not from the number on screen) to `amount`.
    void UpdateDisplay(int amount) override;
    void UpdateText(int newValue);

private:
    void Changed(Currency currency, int amount, const std::string& trigger);
    int m_gained = 0;
    int m_spent = 0;
};

} // namespace Zanto::Economy::Display
