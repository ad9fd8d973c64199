/*
 * Connects the level's code to the widgets of the in-level screen. OnEnable hides the goal slots,
 * and GetGoalElement shows one each time it is asked for. OnSetUp writes the level number,
 * prepares the power-up bar, then the energy bar, and subscribes to the energy bar's low-level
 * event, which raises a short warning. OnDestroy ends that subscription. Call OnSetUp once, since
 * only the latest listener id is kept.
 */
#include "game/level/windows/VantorInGameScreenWindow.h"

#include "engine/core/GameObject.h"
#include "game/framework/awaits/AwaitExtensions.h"
#include "game/framework/gamelevels/LevelsSystem.h"
#include "game/framework/gamemode/GameModeProvider.h"
#include "game/framework/windows/WindowCreator.h"
#include "game/level/ui/CardManagerTap.h"

namespace Zanto::Vantor {

void VantorInGameScreenWindow::OnEnable() {
    // The goal manager shows one slot per goal of the level.
    for (const auto& slot : goalElementUI)
        if (GoalElementUI* element = slot.Get()) element->GetGameObject().SetActive(false);
}

void VantorInGameScreenWindow::OnSetUp(int levelStartEnergy, bool isHidden, bool isInfiniteEnergy,
                                       bool isPowerUpHidden) {
    GameModes::GameModeProvider* provider = GameModes::GameModeProvider::Instance.Get();
    if (LevelsSystem* levels = provider ? provider->CurrentLevelsSystem.get() : nullptr)
        if (engine::Label* text = levelText.Get()) text->SetText(std::to_string(levels->ShownLevelIndex()));

    engine::Ref<engine::CanvasGroup> powerUpGroup;
    if (engine::GameObject* bar = cardManager.Get()) {
        // Hiding the holder hides the power-up bar; a shown bar deals its buttons now.
        if (isPowerUpHidden)
            bar->SetActive(false);
        else if (auto* powerUps = bar->GetComponentInChildren<Vantor::CardManagerTap>(true))
            powerUps->Initialize();
        // Looked up for a hidden bar too. Without a holder the reference stays empty, and the
        // energy bar is given it either way.
        powerUpGroup = engine::Ref<engine::CanvasGroup>(bar->GetComponent<engine::CanvasGroup>());
    }
    if (EnergyBar* bar = energyBar.Get())
        bar->Initialize(levelStartEnergy, powerUpGroup, isHidden, isInfiniteEnergy);
    if (WindowCreator* windows = WindowCreator::Instance.Get()) windows->AddExistingWindow(*this);
    if (EnergyBar* bar = energyBar.Get()) {
        engine::Ref<VantorInGameScreenWindow> self(this);
        // Subscribing after Initialize means a low-level event raised during Initialize does not
        // reach this screen.
        m_lowLevelListener = bar->lowLevelEvent.Subscribe([self] {
            if (VantorInGameScreenWindow* screen = self.Get()) screen->LowLevelFeedbackListner();
        });
        m_lowLevelSubscribed = true;
    }
}

GoalElementUI* VantorInGameScreenWindow::GetGoalElement(int index) {
    // With 3 slots, indexes 0 to 2 pass and 3 gives null. A slot whose reference is empty also
    // gives null.
    if (index < 0 || index >= GoalSlotCount()) return nullptr;
    GoalElementUI* element = goalElementUI[static_cast<std::size_t>(index)].Get();
    if (element) element->GetGameObject().SetActive(true);
    return element;
}

void VantorInGameScreenWindow::LowLevelFeedbackListner() {
    engine::GameObject* warning = lowLevelFeeback.Get();
    // A warning raised while one shows does not lengthen it.
    if (!warning || warning->ActiveSelf()) return;
    warning->SetActive(true);
    engine::Ref<engine::GameObject> shown(warning);
    // The callback holds the warning, not the screen, and looks it up again because it may be gone
    // after 1.3 seconds.
    AwaitExtensions::DelayCallback(1.3f, [shown] {
        if (engine::GameObject* w = shown.Get()) w->SetActive(false);
    });
}

void VantorInGameScreenWindow::ActivateUsePowerUp(bool isActive) {
    engine::GameObject* warning = usePowerUpWarning.Get();
    if (!warning) return;
    // Showing is immediate; only hiding waits, so the hint stays readable for another 1.2 seconds.
    if (isActive) {
        warning->SetActive(true);
        return;
    }
    // Each hide request keeps its own delay: an earlier one may hide a hint shown again since.
    engine::Ref<engine::GameObject> hint(warning);
    AwaitExtensions::DelayCallback(1.2f, [hint] {
        if (engine::GameObject* w = hint.Get()) w->SetActive(false);
    });
}

void VantorInGameScreenWindow::OnMoveUpdateListner(int moveCount, bool isProjectileCallback) {
    if (EnergyBar* bar = energyBar.Get()) bar->UpdateEnergy(moveCount, isProjectileCallback);
}

engine::RectTransform* VantorInGameScreenWindow::EnergyFxTarget() const {
    EnergyBar* bar = energyBar.Get();
    return bar ? bar->FxTarget() : nullptr;
}

void VantorInGameScreenWindow::OnDestroy() {
    // The flag decides, not the id, because the id is already 0 before anything is subscribed.
    if (m_lowLevelSubscribed)
        if (EnergyBar* bar = energyBar.Get()) bar->lowLevelEvent.Unsubscribe(m_lowLevelListener);
    Window::OnDestroy();
}

} // namespace Zanto::Vantor
