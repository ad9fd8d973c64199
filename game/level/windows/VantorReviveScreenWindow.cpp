/*
 * Offers a paid way to continue the level. Show writes the cost and binds both buttons. Revive
 * takes the coins, refills the board, ends the buy hint's hold and closes; GiveUp closes and
 * reports the level as failed. Both return early once the window is closing, so the first choice
 * shuts out the other.
 */
#include "game/level/windows/VantorReviveScreenWindow.h"

#include "game/board/gameplay/Gameboard.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/economy/CurrencyManager.h"
#include "game/framework/gamelevels/LevelManager.h"
#include "game/level/goal/GoalManager.h"
#include "game/level/windows/LevelWindowsCommon.h"
#include "game/level/windows/VantorInGameScreenWindow.h"

#include <fmt/format.h>

namespace Zanto::Vantor {
namespace {

// Without a currency manager the answer is no, so a revive is refused rather than given for free.
bool CanPayRevive() {
    Economy::CurrencyManager* store = Economy::CurrencyManager::Instance.Get();
    return store && store->CanSpend(Economy::Currency::Coins, LevelWindows::Settings().reviveCost);
}

} // namespace

void VantorReviveScreenWindow::Show() {
    Window::Show();
    DebugsController::Send("[Revive Window] Revive Screen SHow");
    const std::string cost = fmt::format("{0}", LevelWindows::Settings().reviveCost);
    for (const auto& label : reviveCostLabels)
        if (engine::Label* l = label.Get()) l->SetText(cost);

    engine::Ref<VantorReviveScreenWindow> self(this);
    if (MultipleImageButton* button = reviveButton.Get()) {
        // The button's state is set only here, so Revive checks the balance again at the click in
        // case the coins have changed.
        button->SetState(CanPayRevive());
        if (ImageButtonData* face = button->GetStateButton(ButtonState::Active))
            face->OnClick = [self] {
                if (VantorReviveScreenWindow* window = self.Get()) window->Revive();
            };
    }
    if (engine::Button* close = closeButton.Get())
        close->OnClick().AddListener([self] {
            if (VantorReviveScreenWindow* window = self.Get()) window->GiveUp();
        });
}

void VantorReviveScreenWindow::Revive() {
    if (IsClosing() || !CanPayRevive()) return;
    if (Economy::CurrencyManager* store = Economy::CurrencyManager::Instance.Get())
        store->SpendCurrency(Economy::Currency::Coins, LevelWindows::Settings().reviveCost);
    if (Gameboard* board = Gameboard::Instance.Get()) board->ReviveBoard();
    // The buy hint may hold the board; the refilled bar leaves nothing to buy, so the hold ends here.
    if (GoalManager* goals = GoalManager::Instance.Get())
        if (VantorInGameScreenWindow* screen = goals->InGameScreen())
            if (EnergyBar* bar = screen->energyBar.Get()) bar->ReleaseBuyHintLock();
    // Shown level 12 sends "Revive:Level_12"; without a levels system the event is skipped but the
    // revive still stands.
    if (LevelsSystem* levels = LevelWindows::Levels())
        LevelWindows::SendCustomEvent(fmt::format("Revive:Level_{0}", levels->ShownLevelIndex()));
    Close();
}

void VantorReviveScreenWindow::GiveUp() {
    if (IsClosing()) return;
    // Closing comes first, so a call to Revive or GiveUp made during LevelFailed stops at its
    // IsClosing check.
    Close();
    if (LevelManager* manager = LevelManager::Instance.Get()) manager->LevelFailed();
}

} // namespace Zanto::Vantor
