/*
 * Runs a small state machine driven by events from the board and its cells. Setup starts a
 * coroutine that waits for the board, subscribes to its move-complete event and points the hand at
 * the first pair. A pick on the listened cell moves the state from NodeA to NodeB, and the next
 * one advances index; the end of the move then opens the next pair. The subscriptions capture
 * this, so their tokens are kept and released at the last pair or in OnDestroy.
 */
#include "game/level/onboarding/MechanicsOnboarding.h"

#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/board/gameplay/GridNode.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/windows/UiRoot.h"
#include "game/level/manager/GameServiceManager.h"
#include "game/level/onboarding/OnboardingCells.h"
#include "game/level/ui/ScreenPoints.h"

#include <glm/gtx/string_cast.hpp>
#include <fmt/format.h>

namespace Zanto::Vantor::Onboardings {
namespace {

std::string CellText(glm::ivec2 c) {
    return fmt::format("({}, {})", c.x, c.y);
}

} // namespace

void MechanicsOnboarding::ReadDesignerFields(const engine::AssetReader& entry, int levelWidth,
                                             int levelHeight) {
    const auto pairs = entry.OptionalArray("pieceCoordinates");
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        PiecePair pair{ReadCell(pairs[i], "pieceACoordinate"), ReadCell(pairs[i], "pieceBCoordinate")};
        const std::string field = "pieceCoordinates[" + std::to_string(i) + "]";
        // Both cells of a pair report under the same field name, such as pieceCoordinates[1] for
        // the second pair. On a board 6 wide, column 5 passes and column 6 throws; a width or
        // height of zero skips the check.
        CheckOnBoard(entry, field, pair.pieceACoordinate, levelWidth, levelHeight);
        CheckOnBoard(entry, field, pair.pieceBCoordinate, levelWidth, levelHeight);
        pieceCoordinates.push_back(pair);
    }
    onboardingHandParent = entry.String("onboardingHandParent", onboardingHandParent);
    onboardingTextTemplate = entry.String("onboardingTextTemplate", onboardingTextTemplate);
}

void MechanicsOnboarding::Setup() {
    DelayCall().Forget();
}

engine::Task<> MechanicsOnboarding::DelayCall() {
    GameServiceManager* root = GameServiceManager::Instance.Get();
    // Without a root or tuning asset the fallback gives 0.5 * 1.25 = 0.625 seconds of waiting,
    // after which the board must also have left its BUSY state.
    const float gravity = root && root->gameplaySetting ? root->GameplaySetting().gravityMoveDuration : 0.5f;
    engine::Task<> start = WaitForTutorialStart(gravity * 1.25);
    co_await start;
    // SelectForCurrentPair indexes the list without a check, so an empty one has to stop here.
    if (pieceCoordinates.empty()) co_return;
    Gameboard* board = Gameboard::Instance.Get();
    if (!board) co_return;
    m_moveListener = board->onMoveCompleteEvent.Subscribe([this] { OnMoveCompleteListner(); });
    // The hand is drawn over the board on the interface, like the other tutorials' hands, so it points at
    // the stack where the player sees it rather than floating in the world above it.
    UiRoot* ui = engine::FindObjectOfType<UiRoot>();
    if (!activeOnboardingHand && ui)
        if (engine::GameObject* hand = engine::Instantiate(onboardingHandParent, &ui->WindowsParent()))
            activeOnboardingHand = engine::Ref<engine::GameObject>(hand);
    if (activeOnboardingHand) activeOnboardingHand->SetActive(true);
    if (ui)
        if (engine::GameObject* text = engine::Instantiate(onboardingTextTemplate, &ui->WindowsParent()))
            onboardingText = engine::Ref<engine::GameObject>(text);
    SelectForCurrentPair(true);
    engine::Log::Info("Mechanis Onboarding");
}

void MechanicsOnboarding::SelectForCurrentPair(bool pieceA) {
    Gameboard* board = Gameboard::Instance.Get();
    if (!board) return;
    const PiecePair& pair = pieceCoordinates[static_cast<std::size_t>(index)];
    selectNode = engine::Ref<GridNode>(
        board->OnboardingSelectPiece(pieceA ? pair.pieceACoordinate : pair.pieceBCoordinate));
    // Set before AssignHand subscribes, because the pick handler chooses its branch from this
    // state.
    currentState = pieceA ? MechanicsState::NodeA : MechanicsState::NodeB;
    AssignHand();
}

void MechanicsOnboarding::AssignHand() {
    GridNode* node = selectNode.Get();
    if (!node) {
        DebugsController::Send("Missing Node " +
                               CellText(pieceCoordinates[static_cast<std::size_t>(index)].pieceACoordinate));
        return;
    }
    if (activeOnboardingHand) {
        activeOnboardingHand->SetActive(true);
        activeOnboardingHand->GetTransform().SetPosition(ScreenPoints::OfCell(*node));
        engine::Log::Info("Position: " + glm::to_string(activeOnboardingHand->GetTransform().Position()) +
                          " | " + glm::to_string(node->GetTransform().Position()));
    }
    // selectNode already names the new cell here, so the old token is released through
    // m_listenedCell, the cell that issued it; otherwise two cells could both report picks.
    StopListeningToCell();
    m_listenedCell = selectNode;
    m_selectListener = node->OnboardingSelectEvent.Subscribe([this] { OnboardingSelectListner(); });
}

void MechanicsOnboarding::StopListeningToCell() {
    if (GridNode* cell = m_listenedCell.Get()) cell->OnboardingSelectEvent.Unsubscribe(m_selectListener);
    m_listenedCell = nullptr;
    m_selectListener = 0;
}

// With two pairs, cell B of pair 0 raises index to 1 and returns, and the end of the move selects
// pair 1; its cell B raises index to 2, which equals the size and completes the tutorial.
void MechanicsOnboarding::OnboardingSelectListner() {
    if (currentState == MechanicsState::NodeA) {
        StopListeningToCell();
        SelectForCurrentPair(false);
        return;
    }
    if (currentState != MechanicsState::NodeB) return;
    StopListeningToCell();
    if (activeOnboardingHand) activeOnboardingHand->SetActive(false);
    if (Gameboard* board = Gameboard::Instance.Get()) board->SetAllPiecesBusy(false);
    // Advanced at the pick, before the move ends, so OnMoveCompleteListner already finds the next
    // pair.
    ++index;
    if (index < static_cast<int>(pieceCoordinates.size())) return; // the next pair begins when the move ends
    if (Gameboard* board = Gameboard::Instance.Get()) board->onMoveCompleteEvent.Unsubscribe(m_moveListener);
    m_moveListener = 0;
    if (onboardingText) onboardingText->SetActive(false);
    currentState = MechanicsState::Complete;
    WasCompleted();
}

void MechanicsOnboarding::OnMoveCompleteListner() {
    if (index >= static_cast<int>(pieceCoordinates.size())) return;
    SelectForCurrentPair(true);
}

// Covers an exit midway, when the board may outlive this object; a zero token means nothing is
// subscribed.
void MechanicsOnboarding::OnDestroy() {
    StopListeningToCell();
    if (m_moveListener)
        if (Gameboard* board = Gameboard::Instance.Get())
            board->onMoveCompleteEvent.Unsubscribe(m_moveListener);
    m_moveListener = 0;
}

} // namespace Zanto::Vantor::Onboardings
