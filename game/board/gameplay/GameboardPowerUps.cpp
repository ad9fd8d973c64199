// What the board does with a power-up's target: which cells go and in which rhythm, how the board settles
// afterwards, and the aiming highlight. The service root starts one of the effects once the power-up's
// preview has landed; the energy has been paid by then.

#include "game/board/gameplay/Gameboard.h"

#include "engine/log/Log.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/gameplay/TileBase.h"
#include "game/board/selectionpattern/CrossSelectionPattern.h"
#include "game/board/selectionpattern/DiagonalSelectionPattern.h"
#include "game/board/selectionpattern/HorizontalSelectionPattern.h"
#include "game/board/selectionpattern/StarSelectionPattern.h"
#include "game/board/selectionpattern/VerticalSelectionPattern.h"
#include "game/framework/awaits/AwaitExtensions.h"

#include <algorithm>

namespace Zanto::Vantor {

using NodeList = std::vector<engine::Ref<GridNode>>;

namespace {

// An empty cell or a hole has no top type, so a null type counts as no blocker.
bool HasBlockerOnTop(const GridNode& node) {
    const TileTypeRef top = node.GetTopTileType();
    return top && top->isBlocker;
}

} // namespace

// The horizontal pattern is assigned first and stands for all five: once it is set, later calls
// return at once. The effects and the aiming highlight share these objects, so state left in one,
// such as the diagonal's `isLeft`, is seen by the next user.
void Gameboard::EnsurePatterns() {
    if (m_horizontalPattern) return;
    m_horizontalPattern = std::make_shared<HorizontalSelectionPattern>();
    m_verticalPattern = std::make_shared<VerticalSelectionPattern>();
    m_diagonalPattern = std::make_shared<DiagonalSelectionPattern>();
    m_crossPattern = std::make_shared<CrossSelectionPattern>();
    m_starPattern = std::make_shared<StarSelectionPattern>();
}

// Starts the sequence and returns without waiting for it; its end shows only through
// OnMoveComplete. The cell travels by reference across every wait, so it has to outlive the
// sequence.
void Gameboard::HammerEffect(GridNode& gridNode) {
    HammerSequence(gridNode).Forget();
}
void Gameboard::BombEffect(GridNode& gridNode) {
    BombSequence(gridNode).Forget();
}
void Gameboard::PickerEffect(GridNode& gridNode) {
    PickerSequence(gridNode).Forget();
}

void Gameboard::StarEffect(GridNode& gridNode) {
    EnsurePatterns();
    PatternEffect(gridNode, *m_starPattern).Forget();
}

void Gameboard::LineEffect(GridNode& gridNode) {
    EnsurePatterns();
    PatternEffect(gridNode, *m_verticalPattern).Forget();
}

void Gameboard::HorizontalEffect(GridNode& gridNode) {
    EnsurePatterns();
    PatternEffect(gridNode, *m_horizontalPattern).Forget();
}

void Gameboard::CrossEffect(GridNode& gridNode) {
    EnsurePatterns();
    PatternEffect(gridNode, *m_crossPattern).Forget();
}

void Gameboard::DiagonalEffectLeft(GridNode& gridNode) {
    EnsurePatterns();
    // One pattern object serves both diagonals, so the direction is written on every call.
    // PatternEffect collects its cells before its first wait, so aiming the other way later does
    // not change a run in progress.
    m_diagonalPattern->isLeft = true;
    PatternEffect(gridNode, *m_diagonalPattern).Forget();
}

void Gameboard::DiagonalEffectRight(GridNode& gridNode) {
    EnsurePatterns();
    m_diagonalPattern->isLeft = false;
    PatternEffect(gridNode, *m_diagonalPattern).Forget();
}

// Locks the board ahead of the first wait and turns off the target's highlight. OnMoveComplete is
// what leaves BUSY again, so each sequence that starts here must reach it.
void Gameboard::BeginPowerUp(GridNode& gridNode) {
    ActivateUsePowerUp(false);
    SwitchBoardState(BoardState::BUSY);
    gridNode.HighLightPieces(false, true);
}

// Gravity runs first so that matches are looked for on settled columns. Each blast opens new gaps,
// which is why it is followed by another fall before the question is asked again; the loop ends
// when no match is left.
engine::Task<> Gameboard::SettleAfterPowerUp() {
    co_await GravityAndFill();
    while (IsMatchPossible()) {
        co_await BlastPossibleMatches();
        co_await GravityAndFill();
    }
}

// DestroyStack decides what the hammer does: a blocker on top takes one damage, otherwise the
// whole stack goes, whatever its colours.
engine::Task<> Gameboard::HammerSequence(GridNode& gridNode) {
    BeginPowerUp(gridNode);
    co_await gridNode.DestroyStack(m_gameplaySetting->destroyPieceDuration,
                                   m_gameplaySetting->destroyPieceDelay);
    co_await SettleAfterPowerUp();
    OnMoveComplete();
}

engine::Task<> Gameboard::BombSequence(GridNode& gridNode) {
    BeginPowerUp(gridNode);
    NodeList cells = m_getNeighbourPieces->FindAllNeighbors(gridNode, true);
    cells.emplace_back(&gridNode);
    float wait = m_gameplaySetting->destroyPieceDuration;
    std::vector<engine::Task<>> destructions;
    for (const auto& ref : cells) {
        GridNode* cell = ref.Get();
        if (!cell) continue;
        // Read before DestroyStack, whose damage may change the top. The delay replaces the wait
        // instead of adding to it: blockers with delays 0.5 and 0.3, in list order, leave 0.3.
        if (HasBlockerOnTop(*cell)) wait = cell->GetBlockerDelay();
        cell->HighLightPieces(false, false);
        // Collected rather than awaited here, so one cell's destruction does not hold up the next.
        destructions.push_back(cell->DestroyStack(m_gameplaySetting->destroyPieceDuration,
                                                  m_gameplaySetting->destroyPieceDelay));
    }
    co_await AwaitExtensions::Seconds(wait);
    // A tall stack is still coming down tile by tile after the fixed wait; gravity must not pull the
    // cells it is emptying.
    co_await engine::WhenAll(std::move(destructions));
    co_await SettleAfterPowerUp();
    OnMoveComplete();
}

// Shared by the star, line, horizontal, cross and diagonal effects, which differ only in the
// pattern they pass. Unlike the bomb, it starts its cells one after another.
engine::Task<> Gameboard::PatternEffect(GridNode& gridNode, BaseSelectionPattern& selectionPattern) {
    BeginPowerUp(gridNode);
    NodeList cells = selectionPattern.GetAllNodes(gridNode, m_gridNodes, {Width(), Height()});
    // The target goes last, also when the pattern holds it already (row and column): a blocker aimed at
    // with a line takes two hits, while a stack's tiles still go once each.
    cells.emplace_back(&gridNode);
    const float cascadeDelay = m_gameplaySetting->cascadeDestroyDelay;
    float wait = m_gameplaySetting->destroyPieceDuration + cascadeDelay;
    std::vector<engine::Task<>> destructions;
    for (const auto& ref : cells) {
        GridNode* cell = ref.Get();
        if (!cell) continue;
        if (HasBlockerOnTop(*cell)) wait = cell->GetBlockerDelay();
        cell->HighLightPieces(false, false);
        destructions.push_back(cell->DestroyStack(m_gameplaySetting->destroyPieceDuration,
                                                  m_gameplaySetting->destroyPieceDelay));
        // Sets the ripple: with four pattern cells, the target and a delay of 0.05, the cells
        // start at 0, 0.05, 0.10, 0.15 and 0.20 seconds, and the final wait begins at 0.25. A null
        // cell is skipped together with its pause.
        co_await AwaitExtensions::Seconds(cascadeDelay);
    }
    co_await AwaitExtensions::Seconds(wait);
    co_await engine::WhenAll(std::move(destructions));
    co_await SettleAfterPowerUp();
    OnMoveComplete();
}

// The state check comes before anything is changed, so an early return leaves the board as it was.
// Past it the board is BUSY, and the sequence has to run through to OnMoveComplete.
engine::Task<> Gameboard::PickerSequence(GridNode& gridNode) {
    if (gridNode.NodeState() != NodeState::FILLED) {
        // Aiming refuses such a cell; a stray call must not leave the board busy for good.
        engine::Log::Warning("[Gameboard] The colour picker needs a coloured stack.");
        co_return;
    }
    gridNode.HighLightPieces(false, true);
    ActivateUsePowerUp(false);
    SwitchBoardState(BoardState::BUSY);
    const TileTypeRef type = gridNode.GetTopTileType();
    GridNode::TileList tiles = GetAllTopPiecesOfSimilarTypeInBoard(gridNode, type, true);
    co_await m_stackPiecesTask->StackPieces(gridNode, std::move(tiles));
    // Slightly longer than one jump, so the last piece has landed before the stack effect starts:
    // a jump of 0.4 seconds gives 0.42.
    co_await AwaitExtensions::Seconds(1.05f * m_gameplaySetting->pieceJumpDuration);
    co_await SelectCascadeOrMegaStackEffect(gridNode, 0, BlastSequenceType::NORMAL);
    co_await AwaitExtensions::Seconds(m_gameplaySetting->destroyPieceDelay);
    co_await AwaitExtensions::Seconds(m_gameplaySetting->gravityActivationDelay);
    co_await SettleAfterPowerUp();
    m_isAdjacentPieces = m_similarTileTypeStack = false;
    OnMoveComplete();
}

// Listeners run while the board is still BUSY. IDLE is set before the win check, since setting it
// afterwards would overwrite a COMPLETE state.
void Gameboard::OnMoveComplete() {
    onMoveCompleteEvent.Invoke();
    SwitchBoardState(BoardState::IDLE);
    CheckLevelWinCondition();
    // Tested only after the win check, so a completed level does not get its power-ups switched
    // again here. Otherwise the flag is true exactly when the rig system finds no possible match.
    if (m_boardState != BoardState::COMPLETE)
        ActivateUsePowerUp(!m_rigSystem->IsAnyMatchPossible(m_gridNodes));
}

// A cell topped by a blocker has tiles and may be aimed at, except with the picker: it needs
// FILLED, the same condition PickerSequence checks again.
bool Gameboard::CanAimPowerUp(HelperType helperType, const GridNode& gridNode) const {
    if (!gridNode.IsPowerUpPlacable()) return false;
    return helperType != HelperType::PICKER || gridNode.NodeState() == NodeState::FILLED;
}

// Uses the same searches as the bomb and pattern effects, so the highlight shows the cells that
// will be hit. The target need not be in the list; hammer, super bomb and none give an empty one.
NodeList Gameboard::PowerUpCells(HelperType helperType, GridNode& gridNode) {
    EnsurePatterns();
    const glm::ivec2 size{Width(), Height()};
    switch (helperType) {
    case HelperType::BOMB:
        return m_getNeighbourPieces->FindAllNeighbors(gridNode, true);
    case HelperType::PICKER:
        return GetAllGridNodeOfSimilarTypeInBoard(gridNode, true);
    case HelperType::STAR:
        return m_starPattern->GetAllNodes(gridNode, m_gridNodes, size);
    case HelperType::LINE:
        return m_verticalPattern->GetAllNodes(gridNode, m_gridNodes, size);
    case HelperType::HORIZONTAL:
        return m_horizontalPattern->GetAllNodes(gridNode, m_gridNodes, size);
    case HelperType::CROSS:
        return m_crossPattern->GetAllNodes(gridNode, m_gridNodes, size);
    case HelperType::DIAGONAL_LEFT:
    case HelperType::DIAGONAL_RIGHT:
        m_diagonalPattern->isLeft = helperType == HelperType::DIAGONAL_LEFT;
        return m_diagonalPattern->GetAllNodes(gridNode, m_gridNodes, size);
    case HelperType::HAMMER:
    case HelperType::SUPERBOMB:
    case HelperType::NONE:
        break;
    }
    return {};
}

// The target is lit as the main cell and then skipped in the loop, because a pattern may contain
// it and would mark it as an ordinary one. The cells are searched anew on each call, so switching
// off needs the same type and target as switching on.
void Gameboard::PowerUpHighLight(bool startHighLight, HelperType helperType, GridNode& gridNode) {
    gridNode.HighLightPieces(startHighLight, true);
    for (const auto& ref : PowerUpCells(helperType, gridNode))
        if (ref && ref.Get() != &gridNode) ref->HighLightPieces(startHighLight, false);
}

GridNode* Gameboard::OnboardingSelectPiece(glm::ivec2 coordinate) {
    // Off the board every cell would turn busy with none left free, and the level could not go on.
    if (coordinate.x < 0 || coordinate.y < 0 || coordinate.x >= Width() || coordinate.y >= Height())
        return nullptr;
    // The coordinate's y is the board's z. For (2, 3) that cell alone gets false; (2, 4) and the
    // others become busy and fail IsInteractable, unless a bomb is on top, which passes before the
    // busy flag is read.
    for (int x = 0; x < m_gridNodes.Width(); ++x)
        for (int z = 0; z < m_gridNodes.Height(); ++z)
            if (GridNode* node = m_gridNodes(x, z).Get())
                node->SetIsBusy(x != coordinate.x || z != coordinate.y);
    return NodeAt(coordinate.x, coordinate.y);
}

} // namespace Zanto::Vantor
