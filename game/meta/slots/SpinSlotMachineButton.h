#pragma once
// Sells one spin through its purchase button and starts the current machine; the button is off while the
// reels turn.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/framework/economy/buttons/NormalCurrencyButton.h"

namespace Zanto::Pelko {

class SpinSlotMachineButton : public engine::Behaviour {
public:
    engine::Ref<Economy::Buttons::NormalCurrencyButton> button;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void PurchaseResult(bool purchased);
    void UpdateCurrencyButtonState(bool interactable);

private:
    int m_purchase = 0, m_start = 0, m_finish = 0;
};

} // namespace Zanto::Pelko
