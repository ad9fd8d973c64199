/*
 * After a start delay, leads the player through each start-target pair one cell per swipe, with a
 * looping hand tween showing the next step. `index` picks the pair, `coordinateReached` holds the
 * cell the next swipe must hit and `lastPosition` is where the hand sets out. A matching swipe
 * only hides the hand; the move-complete event then advances the step or the pair. A wrong swipe
 * or the end of the last pair unsubscribes both listeners and reports completion. The pairs must
 * have been read before Setup's delayed start looks at them.
 */
#include "game/level/onboarding/SwapMechanicsOnboarding.h"

#include "engine/core/Templates.h"
#include "engine/tween/Tween.h"
#include "game/level/ui/ScreenPoints.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/input/PlayerInputSystem.h"
#include "game/framework/debug/DebugsController.h"
#include "game/framework/windows/UiRoot.h"
#include "game/level/manager/GameServiceManager.h"
#include "game/level/onboarding/OnboardingCells.h"

namespace Zanto::Vantor::Onboardings {
namespace {

// Yields -1, 0 or 1, so one step covers at most one cell per axis however far the target is: for
// -4 it is 0 - 1 = -1.
int Sign(int v) {
    return (v > 0) - (v < 0);
}

} // namespace

void SwapMechanicsOnboarding::ReadDesignerFields(const engine::AssetReader& entry, int levelWidth,
                                                 int levelHeight) {
    const auto pairs = entry.OptionalArray("pieceCoordinates");
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        PiecePair pair{ReadCell(pairs[i], "startPieceCoordinate"), ReadCell(pairs[i], "targetCoordinate")};
        // The position goes into the field name so that a failed check can point at the entry, for
        // example pieceCoordinates[2].
        const std::string field = "pieceCoordinates[" + std::to_string(i) + "]";
        CheckOnBoard(entry, field, pair.startPieceCoordinate, levelWidth, levelHeight);
        CheckOnBoard(entry, field, pair.targetCoordinate, levelWidth, levelHeight);
        // Pairs are appended in asset order, which is also the order they are played in.
        pieceCoordinates.push_back(pair);
    }
    handTweenDuration = entry.Float("handTweenDuration", handTweenDuration);
    handTweenEase = entry.NamedEase("handTweenEase", handTweenEase);
    onboardingHandParent = entry.String("onboardingHandParent", onboardingHandParent);
    onboardingTextTemplate = entry.String("onboardingTextTemplate", onboardingTextTemplate);
}

void SwapMechanicsOnboarding::Setup() {
    DelayCall().Forget();
}

engine::Task<> SwapMechanicsOnboarding::DelayCall() {
    GameServiceManager* root = GameServiceManager::Instance.Get();
    // Without a service root or settings the wait is based on 0.5, giving 0.5 * 2.0 = 1.0.
    const float gravity = root && root->gameplaySetting ? root->GameplaySetting().gravityMoveDuration : 0.5f;
    engine::Task<> start = WaitForTutorialStart(gravity * 2.0);
    co_await start;
    // Has to come before TakePairStart, which indexes the list without a bounds check.
    if (pieceCoordinates.empty()) co_return;
    Gameboard* board = Gameboard::Instance.Get();
    if (!board) co_return;
    // Both lambdas capture a bare `this`, so the ids must be kept: StopListening needs them to
    // detach the object before it is destroyed.
    m_moveListener = board->onMoveCompleteEvent.Subscribe([this] { OnMoveCompleteListner(); });
    if (root && root->PlayerInputSystem())
        m_swipeListener = root->PlayerInputSystem()->OnSwipeActionEvent.Subscribe(
            [this](glm::ivec3 c) { OnSwapListner(c); });
    UiRoot* ui = engine::FindObjectOfType<UiRoot>();
    if (!activeOnboardingHand && ui)
        if (engine::GameObject* hand = engine::Instantiate(onboardingHandParent, &ui->WindowsParent()))
            activeOnboardingHand = engine::Ref<engine::GameObject>(hand);
    if (activeOnboardingHand) activeOnboardingHand->SetActive(true);
    if (ui)
        if (engine::GameObject* text = engine::Instantiate(onboardingTextTemplate, &ui->WindowsParent()))
            onboardingText = engine::Ref<engine::GameObject>(text);
    // Order matters: AssignHand steps on from the cell, node and position that TakePairStart
    // resets.
    TakePairStart();
    AssignHand();
}

void SwapMechanicsOnboarding::TakePairStart() {
    const glm::ivec2 start = pieceCoordinates[static_cast<std::size_t>(index)].startPieceCoordinate;
    Gameboard* board = Gameboard::Instance.Get();
    GridNode* node = board ? board->GetNode(start.x, start.y) : nullptr;
    selectNode = engine::Ref<GridNode>(node);
    if (node) lastPosition = ScreenPoints::CellTop(*node);
    // The grid's y travels in z, so cell (2, 5) becomes (2, 0, 5). The middle value must stay 0,
    // because OnSwapListner compares all three components.
    coordinateReached = {start.x, 0, start.y};
}

void SwapMechanicsOnboarding::AssignHand() {
    if (!selectNode) {
        DebugsController::Send("Missing Node");
        return;
    }
    const PiecePair& pair = pieceCoordinates[static_cast<std::size_t>(index)];
    engine::GameObject* hand = activeOnboardingHand.Get();
    if (hand) {
        hand->SetActive(true);
        hand->GetTransform().SetPosition(ScreenPoints::OfWorld(lastPosition));
    }
    // Moves the expected cell one step along the pair's direction. From (1, 3) to (3, 3) the first
    // call expects (2, 0, 3) and the second (3, 0, 3).
    coordinateReached.x += Sign(pair.targetCoordinate.x - pair.startPieceCoordinate.x);
    coordinateReached.z += Sign(pair.targetCoordinate.y - pair.startPieceCoordinate.y);
    Gameboard* board = Gameboard::Instance.Get();
    GridNode* next = board ? board->GetNode(coordinateReached.x, coordinateReached.z) : nullptr;
    // The walk was checked to stay on its line when the tutorials loaded; off a smaller board, stay put.
    const glm::vec3 nextPosition = next ? ScreenPoints::CellTop(*next) : lastPosition;
    if (hand) {
        // The previous tween loops without end, so it must be killed or two tweens would pull the
        // hand to different cells.
        engine::Tween::Kill(hand->GetTransform());
        engine::Tween::Move(hand->GetTransform(), ScreenPoints::OfWorld(nextPosition), handTweenDuration)
            .SetEase(handTweenEase)
            .SetLoops(-1, engine::LoopType::Restart);
    }
    // The next step of this pair sets out from where this one ended.
    lastPosition = nextPosition;
}

void SwapMechanicsOnboarding::OnSwapListner(glm::ivec3 coordinate) {
    if (coordinate != coordinateReached) {
        // Detach first, so that the move this swipe may cause cannot advance a tutorial that is
        // already over.
        StopListening();
        if (activeOnboardingHand) activeOnboardingHand->SetActive(false);
        if (onboardingText) onboardingText->SetActive(false);
        WasCompleted();
        return;
    }
    if (activeOnboardingHand) activeOnboardingHand->SetActive(false);
}

void SwapMechanicsOnboarding::OnMoveCompleteListner() {
    const PiecePair& pair = pieceCoordinates[static_cast<std::size_t>(index)];
    // At this point `coordinateReached` is still the cell of the finished step. On the target, the
    // next pair's start replaces it before AssignHand steps on; short of the target, AssignHand
    // simply takes the next step.
    if (coordinateReached.x == pair.targetCoordinate.x && coordinateReached.z == pair.targetCoordinate.y) {
        ++index;
        if (index < static_cast<int>(pieceCoordinates.size())) TakePairStart();
    }
    if (index < static_cast<int>(pieceCoordinates.size())) {
        AssignHand();
        return;
    }
    StopListening();
    if (activeOnboardingHand) activeOnboardingHand->SetActive(false);
    if (onboardingText) onboardingText->SetActive(false);
    WasCompleted();
}

// An id of 0 means not subscribed, and both are zeroed at the end, so a repeated call does
// nothing. The board or service root may already be gone, hence the lookups.
void SwapMechanicsOnboarding::StopListening() {
    if (m_moveListener)
        if (Gameboard* board = Gameboard::Instance.Get())
            board->onMoveCompleteEvent.Unsubscribe(m_moveListener);
    if (m_swipeListener)
        if (GameServiceManager* root = GameServiceManager::Instance.Get())
            if (root->PlayerInputSystem())
                root->PlayerInputSystem()->OnSwipeActionEvent.Unsubscribe(m_swipeListener);
    m_moveListener = 0;
    m_swipeListener = 0;
}

void SwapMechanicsOnboarding::OnDestroy() {
    StopListening();
}

} // namespace Zanto::Vantor::Onboardings
