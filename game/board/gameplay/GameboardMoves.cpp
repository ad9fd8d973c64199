// The player's move on the board: the swap, the merges of the same-colour groups around the two swapped
// cells, the blasts, the cascades, the refill loop and the end of the move. Kept apart from the board's
// creation so each file reads as one story.

#include "game/board/gameplay/Gameboard.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/board/gameplay/Blocker.h"
#include "game/board/gameplay/BoardEffects.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/gameplay/TileBase.h"
#include "game/board/utils/GridUtils.h"
#include "game/framework/awaits/AwaitExtensions.h"
#include "game/framework/gamelevels/LevelManager.h"
#include "game/framework/windows/WindowCreator.h"
#include "game/level/goal/GoalManager.h"
#include "game/level/windows/VantorInGameScreenWindow.h"
#include "game/level/windows/VantorReviveScreenWindow.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

namespace Zanto::Vantor {

using NodeList = std::vector<engine::Ref<GridNode>>;

// The shared pointer moves into the coroutine, which keeps the list alive for the whole move after
// this call has returned.
void Gameboard::PerformSwapAction(std::shared_ptr<NodeList> selectedNodes, bool /*hasBomb*/) {
    SwapMove(std::move(selectedNodes)).Forget();
}

// Runs one move from start to end: swap, merge, blast, refill, then further rounds until no match
// is left. A swap that merges nothing goes straight to the end. The hints stop, the energy is paid
// and the board turns BUSY before the first wait.
engine::Task<> Gameboard::SwapMove(std::shared_ptr<NodeList> selectedNodes) {
    StopHintRoutines();
    if (!m_levelData->isEnergyInfinite) m_remainingEnergy -= 1;
    RelayEnergy();
    SwitchBoardState(BoardState::BUSY);
    // A null list becomes an empty one, so the size test and EndSwapMove have a list to work on.
    if (!selectedNodes) selectedNodes = std::make_shared<NodeList>();
    if (selectedNodes->size() < 2 || !(*selectedNodes)[0] || !(*selectedNodes)[1]) {
        EndSwapMove(*selectedNodes);
        co_return;
    }
    // These refer to the cells, not to slots of the list, so emptying the list later does not
    // affect them.
    GridNode& a = *(*selectedNodes)[0];
    GridNode& b = *(*selectedNodes)[1];
    const int width = Width(), height = Height();

    co_await SwapStackHandle(a, b, false);
    // Marks left from before this move must go before the merges below add their own, or this
    // move's blasts would take them along.
    m_blockersToDamage.clear();
    m_blockersByCell.clear();
    const bool canDestroy = co_await StackNeighboursHandle(a, b);
    if (canDestroy) {
        ActivateUsePowerUp(false);
        // Gravity is started and not awaited. The refill follows one frame later, here and in the
        // rounds below.
        gravityEffect->ApplyGravity(width, height, m_gridNodes, false).Forget();
        co_await engine::NextFrame();
        // This first refill runs beside the delay and the blasts, while the later ones are
        // awaited. The receiving cells are busy by now, and the refill starts no lower than the
        // topmost busy cell of a column.
        FillInstantGravity().Forget();
        co_await AwaitExtensions::Seconds(m_gameplaySetting->delayInDifferentSequence);
        co_await DestroyStacks(a, b);
        selectedNodes->clear();
        gravityEffect->ApplyGravity(width, height, m_gridNodes, false).Forget();
        co_await engine::NextFrame();
        co_await FillInstantGravity();
        // Each refill can create new groups, so the board is searched again after every round. The
        // loop ends only when a full refill leaves nothing to merge.
        while (IsMatchPossible()) {
            co_await BlastPossibleMatches();
            gravityEffect->ApplyGravity(width, height, m_gridNodes, false).Forget();
            co_await engine::NextFrame();
            co_await FillInstantGravity();
        }
    } else {
        selectedNodes->clear();
        SwitchBoardState(BoardState::IDLE);
    }
    EndSwapMove(*selectedNodes);
}

// Closes the move. On a board that is already COMPLETE it returns early, so the win test does not
// run a second time and the event is not raised.
void Gameboard::EndSwapMove(NodeList& selectedNodes) {
    usedColorsForBoardStart.clear();
    if (m_boardState == BoardState::COMPLETE) return;
    selectedNodes.clear();
    // IDLE has to come before the win test: that test may set COMPLETE, and the event's listeners
    // then see the final state.
    SwitchBoardState(BoardState::IDLE);
    m_isAdjacentPieces = m_similarTileTypeStack = false;
    CheckLevelWinCondition();
    onMoveCompleteEvent.Invoke();
    m_blockersToDamage.clear();
    m_blockersByCell.clear();
    // The warning is asked for when the rig system finds no possible match on the settled board,
    // and withdrawn when it finds one.
    if (m_boardState != BoardState::COMPLETE) ActivateUsePowerUp(!m_rigSystem->IsAnyMatchPossible(m_gridNodes));
    // Headless replays check their runs by this line.
    engine::Log::Info(fmt::format("[Gameboard] Move complete, board {}",
                                  m_boardState == BoardState::COMPLETE ? "COMPLETE" : "IDLE"));
}

// Both tile lists are taken before either swap starts, so the second swap still works with the
// tiles its partner held at the beginning. The adjacency stored here decides later how
// StackNeighboursHandle merges and which cells DestroyStacks blasts.
engine::Task<> Gameboard::SwapStackHandle(GridNode& nodeA, GridNode& nodeB, bool isWrong) {
    GridNode::TileList tilesA = nodeA.GetAllPieces();
    GridNode::TileList tilesB = nodeB.GetAllPieces();
    m_isAdjacentPieces = GridUtils::AreNodesAdjacent(nodeA.GridCoordinates(), nodeB.GridCoordinates());
    if (isWrong) {
        m_stackPiecesTask->SwapPiecesWrong(nodeA, std::move(tilesB), true).Forget();
        m_stackPiecesTask->SwapPiecesWrong(nodeB, std::move(tilesA), false).Forget();
    } else {
        m_stackPiecesTask->SwapPieces(nodeA, std::move(tilesB), false).Forget();
        m_stackPiecesTask->SwapPieces(nodeB, std::move(tilesA), true).Forget();
    }
    // The two swaps are not awaited, so this wait alone holds the move back. The extra 5% leaves a
    // margin: a swap of 0.40 s is given 0.42 s.
    co_await AwaitExtensions::Seconds(1.05f * m_gameplaySetting->piecesSwapDuration);
}

// Sizes are compared as group plus one, because the receiving cell counts too. With a stackLimit
// of 3, two matching neighbours are enough (2 + 1 = 3) and one is not. The result tells SwapMove
// whether there is anything to blast.
engine::Task<bool> Gameboard::StackNeighboursHandle(GridNode& nodeA, GridNode& nodeB) {
    const int stackLimit = m_gameplaySetting->stackLimit;
    bool canDestroy = false;
    canDestroyA = canDestroyB = false;
    const TileTypeRef tA = nodeA.GetTopTileType();
    const TileTypeRef tB = nodeB.GetTopTileType();

    // Adjacent cells with the same top are handled as one merge, and B receives it. The flag set
    // here makes DestroyStacks consider B alone.
    if (m_isAdjacentPieces && tA == tB) {
        m_similarTileTypeStack = true;
        const NodeList gB = m_getNeighbourPieces->FindMatchingNeighbors(nodeB);
        if (static_cast<int>(gB.size()) + 1 >= stackLimit) {
            MarkBlockers(gB, nodeB);
            engine::Log::Info("Neighbour Stack Possible");
            canDestroy = true;
            GridNode::TileList tiles = m_getNeighbourPieces->GetPiecesFromGridNodes(gB, tB);
            // The receiver is busy before its tiles start to move, so that the refill running
            // beside the merge and blast leaves it alone.
            nodeB.SetIsBusy(true);
            co_await m_stackPiecesTask->StackPieces(nodeB, std::move(tiles));
            canDestroyA = canDestroyB = true;
        } else {
            engine::Log::Info(fmt::format("Neighbour Stack Not Possible: {0}", gB.size()));
        }
    } else {
        // Both groups are found before either merge takes tiles.
        const NodeList gB = m_getNeighbourPieces->FindMatchingNeighbors(nodeB);
        const NodeList gA = m_getNeighbourPieces->FindMatchingNeighbors(nodeA);
        const bool mergeB = static_cast<int>(gB.size()) + 1 >= stackLimit;
        if (mergeB) {
            MarkBlockers(gB, nodeB);
            canDestroy = true;
            GridNode::TileList tiles = m_getNeighbourPieces->GetPiecesFromGridNodes(gB, tB);
            nodeB.SetIsBusy(true);
            // The size of the merge, receiver included, is kept on the cell. The blast compares it
            // with megaStackCount to choose between a normal and a mega blast.
            nodeB.SetNeighbourConsumed(static_cast<int>(gB.size()) + 1);
            co_await m_stackPiecesTask->StackPieces(nodeB, std::move(tiles));
        }
        // A gets a merge of its own only when its top differs from B's. With equal tops on cells
        // that are not adjacent, B is the only receiver.
        if (tA != tB) {
            // The pause separates the two merges in time, so it is skipped when B had none.
            if (mergeB) {
                co_await AwaitExtensions::Seconds(m_gameplaySetting->delayBetweenStackSequence);
                canDestroyB = true;
            }
            if (static_cast<int>(gA.size()) + 1 >= stackLimit) {
                MarkBlockers(gA, nodeA);
                canDestroy = true;
                GridNode::TileList tiles = m_getNeighbourPieces->GetPiecesFromGridNodes(gA, tA);
                nodeA.SetIsBusy(true);
                nodeA.SetNeighbourConsumed(static_cast<int>(gA.size()) + 1);
                co_await m_stackPiecesTask->StackPieces(nodeA, std::move(tiles));
                canDestroyA = true;
            }
        } else if (mergeB) {
            canDestroyA = canDestroyB = true;
        }
    }
    // The last tiles are given their jump time plus 5% before the blast. Without a merge there is
    // nothing to wait for.
    if (canDestroy) co_await AwaitExtensions::Seconds(1.05f * m_gameplaySetting->pieceJumpDuration);
    co_return canDestroy;
}

// Both fill counts are read before either blast can remove tiles. B's blast counts as NORMAL and
// A's as COMBO, which decides the popup and the energy earned. The blasts are awaited together, so
// the slower one sets the time.
engine::Task<> Gameboard::DestroyStacks(GridNode& gridNodeA, GridNode& gridNodeB) {
    const int stackLimit = m_gameplaySetting->stackLimit;
    const int cA = gridNodeA.StackFillCount();
    const int cB = gridNodeB.StackFillCount();
    std::vector<engine::Task<>> blasts;
    if (!(m_isAdjacentPieces && m_similarTileTypeStack)) {
        if (cB >= stackLimit && canDestroyB) {
            gridNodeB.SetIsBusy(true);
            blasts.push_back(SelectCascadeOrMegaStackEffect(gridNodeB, 0, BlastSequenceType::NORMAL));
        }
        if (cA >= stackLimit && canDestroyA) {
            gridNodeA.SetIsBusy(true);
            blasts.push_back(ComboBlast(gridNodeA));
        }
    } else if (cB >= stackLimit) {
        blasts.push_back(SelectCascadeOrMegaStackEffect(gridNodeB, 0, BlastSequenceType::NORMAL));
    }
    co_await engine::WhenAll(std::move(blasts));
    co_await AwaitExtensions::Seconds(m_gameplaySetting->destroyPieceDelay);
}

// The pause comes after the blast, and DestroyStacks waits for it as part of this task.
engine::Task<> Gameboard::ComboBlast(GridNode& gridNode) {
    co_await SelectCascadeOrMegaStackEffect(gridNode, 0, BlastSequenceType::COMBO);
    co_await AwaitExtensions::Seconds(m_gameplaySetting->delayBetweenBlastSequence);
}

// Blasts the top run of one cell, pays for it and then lets the cell cascade. CascadeEffect calls
// back into this method, so a chain goes on until the cell is empty or its group is too small.
engine::Task<> Gameboard::SelectCascadeOrMegaStackEffect(GridNode& gridNode, int /*stackCount*/,
                                                         BlastSequenceType blastSequenceType) {
    const engine::BindTo bind(gridNode);
    co_await bind;
    const GameplaySettingSO& settings = *m_gameplaySetting;
    const bool mega = gridNode.NeighbourConsumed() >= settings.megaStackCount;
    const glm::vec3 position = gridNode.GetGameObject().GetTransform().Position();
    if (mega) {
        BoardEffects::Feedback(static_cast<int>(BlastSequenceType::MEGA), position);
        if (TileBase* top = gridNode.GetTopTile()) top->OnBigStack();
        // A mega blast is paid here, before it starts. The feedback callback below tests the same
        // count and stays silent, so the blast is not paid twice. With a megaStackCount of 6, a
        // merge of 6 cells takes this path and one of 5 takes the callback.
        m_remainingEnergy += settings.megaStackEarning;
        CreateEnergyFx(position);
        co_await AwaitExtensions::Seconds(settings.megaFirstBlastDelay);
    }
    // Taking the blockers also removes this cell's entry, which is how ForgetFiredBlockers later
    // knows that they are no longer waiting.
    std::vector<engine::Ref<Blocker>> blockers = TakeMarkedBlockers(gridNode);
    // The callback holds a Ref and tests it, because the cell may be gone by the time it is
    // called.
    engine::Ref<GridNode> cell(gridNode);
    std::function<void()> feedback = [this, cell, blastSequenceType] {
        if (cell && cell->NeighbourConsumed() < m_gameplaySetting->megaStackCount)
            FeedbackCallback(*cell, blastSequenceType);
    };
    engine::Task<> blast =
        gridNode.DestroyTopSimilarStack(settings.destroyPieceDuration, settings.destroyPieceDelay,
                                        settings.stackCollectedCheck, std::move(blockers), std::move(feedback));
    co_await blast;
    // The reset waits until the blast is over, since the feedback callback still reads the count.
    // Without it, the cascade that follows would be taken for a mega blast again.
    if (gridNode.NeighbourConsumed() >= settings.megaStackCount) gridNode.SetNeighbourConsumed(0);
    // The blast has fired at its blockers: later merges (this cell's cascade, a refill merge, the next
    // power-up's) may mark them again. Blockers still waiting for another cell's blast stay marked.
    ForgetFiredBlockers();
    co_await AwaitExtensions::Seconds(settings.megaStackNeighbourDelay);
    if (gridNode.NodeState() == NodeState::FILLED) co_await CascadeEffect(gridNode);
}

// Adds the energy for a blast and shows its popup. The total may pass maxEnergyAllowed during a
// move: with a limit of 20, 19 left and 3 earned give 22, and CheckLevelWinCondition cuts that to
// 20 at the end.
void Gameboard::FeedbackCallback(GridNode& gridNode, BlastSequenceType blastSequenceType) {
    const GameplaySettingSO& settings = *m_gameplaySetting;
    const glm::vec3 position = gridNode.GetGameObject().GetTransform().Position();
    switch (blastSequenceType) {
    case BlastSequenceType::NORMAL:
        m_remainingEnergy += settings.energyEarnOnBlast;
        break;
    case BlastSequenceType::COMBO:
    case BlastSequenceType::CASCADE:
        m_remainingEnergy += settings.energyIncrementEachStreak;
        break;
    case BlastSequenceType::MEGA:
        // Nothing is added here, because mega energy is paid where the blast begins.
        break;
    }
    if (blastSequenceType != BlastSequenceType::MEGA) BoardEffects::Feedback(static_cast<int>(blastSequenceType), position);
    CreateEnergyFx(position);
}

// Only shows a gain that the caller has already added to m_remainingEnergy, so returning early for
// a hidden bar loses no energy.
void Gameboard::CreateEnergyFx(glm::vec3 spawnPos) {
    if (m_levelData->isEnergyBarHidden) return;
    engine::Ref<Gameboard> self(this);
    // Without an in-level screen (the board on its own) the gain lands unseen after the flight time.
    std::optional<glm::vec3> target;
    if (GoalManager* goals = GoalManager::Instance.Get())
        if (VantorInGameScreenWindow* screen = goals->InGameScreen())
            if (engine::RectTransform* fxTarget = screen->EnergyFxTarget())
                target = GridUtils::GetButtonCenter(fxTarget);
    BoardEffects::FlyEnergy(spawnPos, target, m_gameplaySetting->EnergyUI_ProjectileMoveTime, [self] {
        if (!self) return;
        // The total is read on arrival, not at launch. If several flights overlap, each reports
        // the energy as it stands when it lands.
        if (GoalManager* goals = GoalManager::Instance.Get()) goals->UpgradeEnergy(self->m_remainingEnergy, true);
    });
}

// After a blast, the newly uncovered top may match its neighbours. If the group is large enough,
// its tiles are pulled in and blasted as a CASCADE, which may lead to another cascade on the same
// cell.
engine::Task<> Gameboard::CascadeEffect(GridNode& gridNode) {
    const engine::BindTo bind(gridNode);
    co_await bind;
    const GameplaySettingSO& settings = *m_gameplaySetting;
    co_await AwaitExtensions::Seconds(settings.cascadeNeighbourStackDelay);
    // Busy from the search until its blast clears it, so the refill scan cannot take this cell's tiles or
    // merge into it meanwhile; every early way out clears it again.
    gridNode.SetIsBusy(true);
    const NodeList group = m_getNeighbourPieces->FindMatchingNeighbors(gridNode);
    if (static_cast<int>(group.size()) + 1 < settings.stackLimit) {
        gridNode.SetIsBusy(false);
        co_return;
    }
    GridNode::TileList tiles = m_getNeighbourPieces->GetPiecesFromGridNodes(group, gridNode.GetTopTileType());
    if (tiles.empty()) {
        gridNode.SetIsBusy(false);
        co_return;
    }
    co_await m_stackPiecesTask->StackPieces(gridNode, std::move(tiles));
    // The marks must be in place before the blast below, which collects them by receiving cell.
    MarkBlockers(group, gridNode);
    co_await AwaitExtensions::Seconds(settings.cascadeEffectDelay);
    if (gridNode.StackFillCount() >= settings.stackLimit)
        co_await SelectCascadeOrMegaStackEffect(gridNode, 0, BlastSequenceType::CASCADE);
    else
        gridNode.SetIsBusy(false);
}

// Refills the columns from left to right. The layout is worked out once for the whole grid, before
// the first wait, so each cell is tested again for EMPTY when its turn comes.
engine::Task<> Gameboard::FillInstantGravity() {
    const RigLayout layout = m_rigSystem->FillEmptyGrid(m_gridNodes);
    co_await AwaitExtensions::Seconds(0.1f);
    const int width = Width(), height = Height();
    for (int x = 0; x < layout.Width() && x < width; ++x) {
        // Ends as the topmost busy row, or -1 if there is none. With rows 1 and 3 busy, filling
        // starts at row 3; with none busy, it starts at row 0. Empty cells under a busy one are
        // left for a later refill.
        int b = -1;
        for (int z = 0; z < height; ++z)
            if (GridNode* node = NodeAt(x, z); node && node->IsBusy()) b = z;
        // The spawner row lies directly above the playable rows. With a height of 8, those are
        // rows 0 to 7 and the spawner is in row 8.
        GridNode* spawner = NodeAt(x, height);
        for (int z = std::max(b, 0); z < layout.Height() && z < height; ++z) {
            GridNode* node = NodeAt(x, z);
            const auto& entry = layout(x, z);
            if (node && spawner && node->NodeState() == NodeState::EMPTY && entry && !entry->empty())
                SpawnPiece(*spawner, *entry);
            // The extra row brings the spawner into the gravity pass, so that a stack just created
            // there can fall into the column.
            gravityEffect->ApplyGravity(width, height + 1, m_gridNodes, true).Forget();
        }
        // Columns start one after another. Seven columns with a spawnDelay of 0.05 s take about
        // 0.45 s, including the 0.1 s at the start.
        co_await AwaitExtensions::Seconds(m_gameplaySetting->spawnDelay);
    }
}

// Adds the fall time to the refill, so a caller that awaits it does not go on while the last
// stacks are still dropping.
engine::Task<> Gameboard::FillEmptyGrid() {
    co_await FillInstantGravity();
    co_await AwaitExtensions::Seconds(m_gameplaySetting->gravityMoveDuration);
}

engine::Task<> Gameboard::GravityAndFill() {
    gravityEffect->ApplyGravity(Width(), Height(), m_gridNodes, false).Forget();
    co_await engine::NextFrame();
    co_await FillEmptyGrid();
}

// One round over all filled cells. The merges are awaited first, then gravity and the refill run
// while the blasts may still be going, and the blasts are awaited last. The deferred list is
// filled through a reference, so it may be moved only after every ProcessNode has finished.
engine::Task<> Gameboard::BlastPossibleMatches() {
    std::vector<engine::Task<>> deferred;
    std::vector<engine::Task<>> started;
    for (int x = 0; x < m_gridNodes.Width(); ++x)
        for (int z = 0; z < m_gridNodes.Height(); ++z) {
            GridNode* node = m_gridNodes(x, z).Get();
            if (node && node->NodeState() == NodeState::FILLED) started.push_back(ProcessNode(*node, deferred));
        }
    co_await engine::WhenAll(std::move(started));
    gravityEffect->ApplyGravity(Width(), Height() + 1, m_gridNodes, true).Forget();
    co_await FillInstantGravity();
    co_await engine::WhenAll(std::move(deferred));
}

engine::Task<> Gameboard::ProcessNode(GridNode& node, std::vector<engine::Task<>>& deferredTasks) {
    const engine::BindTo bind(node);
    co_await bind;
    const NodeList group = m_getNeighbourPieces->FindMatchingNeighbors(node);
    if (static_cast<int>(group.size()) + 1 < m_gameplaySetting->stackLimit) co_return;
    MarkBlockers(group, node);
    node.SetIsBusy(true);
    GridNode::TileList tiles = m_getNeighbourPieces->GetPiecesFromGridNodes(group, node.GetTopTileType());
    // The stacking and the delay run side by side, so the longer one counts: 0.3 s and 0.5 s take
    // 0.5 s, not 0.8 s.
    std::vector<engine::Task<>> both;
    both.push_back(m_stackPiecesTask->StackPieces(node, std::move(tiles)));
    both.push_back(Wait(m_gameplaySetting->cascadeEffectDelay));
    co_await engine::WhenAll(std::move(both));
    // The blast is handed to the caller instead of being awaited here, so the refill does not have
    // to wait for it.
    deferredTasks.push_back(SelectCascadeOrMegaStackEffect(node, 0, BlastSequenceType::CASCADE));
}

// Wraps a delay as a Task, so that it can stand in a WhenAll list next to other work.
engine::Task<> Gameboard::Wait(float seconds) {
    co_await AwaitExtensions::Seconds(seconds);
}

// The goals are tested before the energy, so a last move that reaches them with 0 energy left is a
// win. A board already COMPLETE is left alone, which keeps the level from being completed twice.
void Gameboard::CheckLevelWinCondition() {
    if (m_boardState == BoardState::COMPLETE) return;
    m_remainingEnergy = std::min(m_remainingEnergy, m_gameplaySetting->maxEnergyAllowed);
    RelayEnergy();
    // Without a goal manager nothing can tell that the goals are done: that is never a win.
    GoalManager* goals = GoalManager::Instance.Get();
    if (!goals) engine::Log::Error("[Gameboard] No goal manager in the level; the level cannot be won.");
    if (goals && goals->GoalsRemaining() <= 0) {
        SwitchBoardState(BoardState::COMPLETE);
        if (LevelManager* manager = LevelManager::Instance.Get()) manager->LevelCompleted();
        engine::Log::Info(fmt::format("TIME SINCE START IS {}", engine::Time::RealtimeSinceStartup()));
        return;
    }
    if (m_remainingEnergy > 0) return;
    // COMPLETE is set before the window opens, so the board already counts as busy while the
    // window is up.
    SwitchBoardState(BoardState::COMPLETE);
    OpenReviveWindow();
}

// Relies on GetNeighbourBlockers only appending to the board's list. If the list grows from 2 to 5
// entries, entries 2, 3 and 4 belong to this merge.
void Gameboard::MarkBlockers(const NodeList& group, GridNode& receiver) {
    const size_t before = m_blockersToDamage.size();
    GetNeighbourBlockers(group, receiver);
    if (m_blockersToDamage.size() == before) return;
    // The blockers this merge marked go to this merge's own blast; the board's list keeps a blocker from
    // being marked twice while a blast is still to fire at it.
    auto& mine = BlockersFor(receiver);
    mine.insert(mine.end(), m_blockersToDamage.begin() + static_cast<std::ptrdiff_t>(before),
                m_blockersToDamage.end());
}

// Rebuilds the board's list from the entries still held per cell. If one cell's blast has taken
// its two blockers and another cell still holds one, only that one stays marked. Empty references
// and duplicates are skipped.
void Gameboard::ForgetFiredBlockers() {
    m_blockersToDamage.clear();
    for (const auto& [node, blockers] : m_blockersByCell)
        for (const auto& blocker : blockers)
            if (blocker && std::find(m_blockersToDamage.begin(), m_blockersToDamage.end(), blocker) ==
                               m_blockersToDamage.end())
                m_blockersToDamage.push_back(blocker);
}

// Finds the cell's entry by address and adds an empty one if there is none. The returned reference
// points into a vector, so use it before another entry is added or erased.
std::vector<engine::Ref<Blocker>>& Gameboard::BlockersFor(const GridNode& cell) {
    for (auto& [node, blockers] : m_blockersByCell)
        if (node.Get() == &cell) return blockers;
    return m_blockersByCell.emplace_back(engine::Ref<GridNode>(const_cast<GridNode*>(&cell)),
                                         std::vector<engine::Ref<Blocker>>{})
        .second;
}

std::vector<engine::Ref<Blocker>> Gameboard::TakeMarkedBlockers(const GridNode& cell) {
    for (auto it = m_blockersByCell.begin(); it != m_blockersByCell.end(); ++it) {
        if (it->first.Get() != &cell) continue;
        // The list is moved out before its entry is erased, and the loop is left at once because
        // erasing invalidates the iterator. A second call for the same cell gets an empty list.
        std::vector<engine::Ref<Blocker>> taken = std::move(it->second);
        m_blockersByCell.erase(it);
        return taken;
    }
    return {};
}

void Gameboard::StopHintRoutines() { StopHints(); }

// Clears the Hint flag on the tiles of both hint cells; an unset cell, an empty tile slot or a
// tile without a visual is skipped.
void Gameboard::StopHints() {
    for (GridNode* node : {hintSameNode.Get(), hintOtherNode.Get()}) {
        if (!node) continue;
        for (const auto& tile : node->Tiles())
            if (tile && tile->visual) tile->visual->SetBool("Hint", false);
    }
}

void Gameboard::OpenReviveWindow() {
    engine::Log::Info("[Gameboard] Out of energy with goals left.");
    WindowCreator* windows = WindowCreator::Instance.Get();
    // At most one revive window is opened. Without a window creator, the log line is all that
    // happens.
    if (!windows || windows->CheckIfAlreadyExists<VantorReviveScreenWindow>()) return;
    try {
        windows->CreateWindow<VantorReviveScreenWindow>();
    } catch (const std::exception& error) {
        // The move still has to end (its event, the board's state); the broken set-up is reported.
        engine::Log::Error(std::string("[Gameboard] The revive window could not open: ") + error.what());
    }
}

// Row Height() is refused here although NodeAt can reach the spawner there. Without level data
// both sizes are 0, so the result is null for any coordinate.
GridNode* Gameboard::GetNode(int x, int z) const {
    if (x < 0 || z < 0 || x >= Width() || z >= Height()) return nullptr;
    return NodeAt(x, z);
}

} // namespace Zanto::Vantor
