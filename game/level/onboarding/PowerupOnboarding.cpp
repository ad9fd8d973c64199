/*
 * Guides the player through one power-up: first a button on the bar, then a cell on the board.
 * Setup finishes at once if the bar offers nothing usable; otherwise DelayCall waits for the
 * board, subscribes to the bar's tap event and the service root's consume event, and shows the
 * hand and text of the Select step. A card tap switches both to the Use step, and the consume
 * event releases the board, hides the hand and text and reports completion.
 */
#include "game/level/onboarding/PowerupOnboarding.h"

#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/board/gameplay/GridNode.h"
#include "game/framework/windows/UiRoot.h"
#include "game/level/manager/GameServiceManager.h"
#include "game/level/onboarding/OnboardingCells.h"
#include "game/level/ui/CardManagerTap.h"
#include "game/level/ui/ScreenPoints.h"
#include "game/level/windows/VantorInGameScreenWindow.h"

namespace Zanto::Vantor::Onboardings {

void PowerupOnboarding::ReadDesignerFields(const engine::AssetReader& entry, int levelWidth,
                                           int levelHeight) {
    // The cell is read without a fallback and must hold exactly two numbers, while the template
    // names and texts pass their present values as defaults.
    nodeCoordinate = ReadCell(entry, "nodeCoordinate");
    CheckOnBoard(entry, "nodeCoordinate", nodeCoordinate, levelWidth, levelHeight);
    onboardingHandParent = entry.String("onboardingHandParent", onboardingHandParent);
    onboardingTextTemplate = entry.String("onboardingTextTemplate", onboardingTextTemplate);
    descriptionSelectPowerUp = entry.String("descriptionSelectPowerUp", descriptionSelectPowerUp);
    descriptionUsePowerUp = entry.String("descriptionUsePowerUp", descriptionUsePowerUp);
}

// Returns a bar only when its holder is active and it has a usable card, so callers can take a
// non-null result to mean that the Select step has a button to point at.
CardManagerTap* PowerupOnboarding::OfferingBar() {
    auto* screen = engine::FindObjectOfType<VantorInGameScreenWindow>(true);
    engine::GameObject* holder = screen ? screen->CardManagerTap() : nullptr;
    if (!holder || !holder->ActiveSelf()) return nullptr;
    auto* bar = holder->GetComponentInChildren<CardManagerTap>(true);
    return bar && bar->FirstUsableCard() ? bar : nullptr;
}

void PowerupOnboarding::Setup() {
    // Waiting would only hold back the level's later tutorials: without a usable button nothing can be
    // shown, now or after the delay.
    if (!OfferingBar()) {
        WasCompleted();
        return;
    }
    DelayCall().Forget();
}

engine::Task<> PowerupOnboarding::DelayCall() {
    GameServiceManager* root = GameServiceManager::Instance.Get();
    // Without a tuning asset the wait is 0.5 * 2.0 = 1 second, plus the time the board stays BUSY.
    const float gravity = root && root->gameplaySetting ? root->GameplaySetting().gravityMoveDuration : 0.5f;
    engine::Task<> start = WaitForTutorialStart(gravity * 2.0);
    co_await start;
    // Bar and root are looked up again because the coroutine was suspended: the button may have
    // become unusable, and the earlier root pointer may no longer be valid.
    CardManagerTap* bar = OfferingBar();
    root = GameServiceManager::Instance.Get();
    if (!bar || !root) {
        WasCompleted();
        co_return;
    }
    m_bar = engine::Ref<CardManagerTap>(bar);
    m_selectListener = bar->OnCardTapEvent.Subscribe([this](int cost) { OnHelperSelectListner(cost); });
    m_consumeListener = root->onHelperConsumeEvent.Subscribe([this] { OnHelperConsumeListner(); });

    UiRoot* ui = engine::FindObjectOfType<UiRoot>();
    if (!activeOnboardingHand && ui)
        if (engine::GameObject* hand = engine::Instantiate(onboardingHandParent, &ui->WindowsParent()))
            activeOnboardingHand = engine::Ref<engine::GameObject>(hand);
    // Called even when there is no hand, since it also switches the bar's tutorial display on;
    // OnHelperConsumeListner makes the matching call with false.
    const glm::vec3 offered = bar->PowerUpOnboarding(true);
    if (activeOnboardingHand) {
        activeOnboardingHand->SetActive(true);
        activeOnboardingHand->GetTransform().SetPosition(ScreenPoints::OfUi(bar->GetTransform(), offered));
    }
    // Holds the pieces while a button is being chosen; the consume event lifts the hold.
    if (Gameboard* board = Gameboard::Instance.Get()) board->SetAllPiecesBusy(true);
    if (ui)
        if (engine::GameObject* text = engine::Instantiate(onboardingTextTemplate, &ui->WindowsParent()))
            onboardingText = engine::Ref<engine::GameObject>(text);
    SetText(descriptionSelectPowerUp);
    PlaceText();
    currentState = State::Select;
}

// If the board or the cell is missing, the text still changes but the hand stays where it was, at
// the button. Another card tap simply runs the same steps again.
void PowerupOnboarding::OnHelperSelectListner(int /*cost*/) {
    currentState = State::Use;
    SetText(descriptionUsePowerUp);
    PlaceText();
    Gameboard* board = Gameboard::Instance.Get();
    GridNode* node = board ? board->OnboardingSelectPiece(nodeCoordinate) : nullptr;
    if (node && activeOnboardingHand)
        activeOnboardingHand->GetTransform().SetPosition(ScreenPoints::OfCell(*node));
}

// The tutorial ends when the power-up is consumed, not when its button is tapped. The listeners go
// before WasCompleted, so a later power-up cannot complete the tutorial a second time.
void PowerupOnboarding::OnHelperConsumeListner() {
    if (Gameboard* board = Gameboard::Instance.Get()) board->SetAllPiecesBusy(false);
    if (activeOnboardingHand) activeOnboardingHand->SetActive(false);
    if (onboardingText) onboardingText->SetActive(false);
    if (m_bar) m_bar->PowerUpOnboarding(false);
    StopListening();
    engine::Log::Info("---- OnHelperConsumeListner ----");
    WasCompleted();
}

void PowerupOnboarding::PlaceText() {
    // Just above the energy bar, in both steps: lower down it would lie over the bars and the very button
    // it asks for.
    if (onboardingText)
        if (auto* rect = onboardingText->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({0.0f, -400.0f});
}

void PowerupOnboarding::SetText(const std::string& text) {
    if (onboardingText)
        if (auto* label = onboardingText->GetComponent<engine::Label>()) label->SetText(text);
}

// Runs at consumption and again from OnDestroy; the zeroed tokens make the second call do nothing.
// Each token goes back to the object that issued it, provided that object can still be reached.
void PowerupOnboarding::StopListening() {
    if (m_selectListener && m_bar) m_bar->OnCardTapEvent.Unsubscribe(m_selectListener);
    if (m_consumeListener)
        if (GameServiceManager* root = GameServiceManager::Instance.Get())
            root->onHelperConsumeEvent.Unsubscribe(m_consumeListener);
    m_selectListener = 0;
    m_consumeListener = 0;
}

void PowerupOnboarding::OnDestroy() {
    StopListening();
}

} // namespace Zanto::Vantor::Onboardings
