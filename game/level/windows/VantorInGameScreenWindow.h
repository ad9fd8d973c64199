#pragma once
// The in-level screen, part of the level scene from the start: the level number, the goal slots, the
// energy bar, the holder of the power-up bar, a low-energy warning and a hint to use a power-up when the
// board has no merge left.

#include "engine/core/Object.h"
#include "engine/text/Label.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/windows/Window.h"
#include "game/level/ui/EnergyBar.h"
#include "game/level/ui/GoalElementUI.h"

#include <vector>

namespace Zanto::Vantor {

class VantorInGameScreenWindow : public Window {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> usePowerUpWarning;
    engine::Ref<engine::Label> levelText;
    engine::Ref<EnergyBar> energyBar;
    engine::Ref<engine::GameObject> lowLevelFeeback;
    // The power-up bar's holder; its canvas group is what the energy bar's buy hint holds.
    engine::Ref<engine::GameObject> cardManager;
    std::vector<engine::Ref<GoalElementUI>> goalElementUI;

    void OnEnable() override;
    void OnDestroy() override;

    void OnSetUp(int levelStartEnergy, bool isHidden, bool isInfiniteEnergy, bool isPowerUpHidden);
    // Slot `index`, shown; none past the last slot.
    GoalElementUI* GetGoalElement(int index);
    void ActivateUsePowerUp(bool isActive);
    void LowLevelFeedbackListner();
    void OnMoveUpdateListner(int moveCount, bool isProjectileCallback);

    // Where flying energy lands: the energy bar's target, none without a bar.
    engine::RectTransform* EnergyFxTarget() const;
    engine::GameObject* CardManagerTap() const { return cardManager.Get(); }
    int GoalSlotCount() const { return static_cast<int>(goalElementUI.size()); }

private:
    int m_lowLevelListener = 0;
    bool m_lowLevelSubscribed = false;
};

} // namespace Zanto::Vantor
