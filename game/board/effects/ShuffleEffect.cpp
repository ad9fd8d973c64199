/*
 * Runs the shuffle as a chain of awaited steps: the cells are cleaned, blocked cells become holes,
 * the board refills itself, and those cells are blocked again. The order matters, because the
 * refill must see the holes. m_blockers carries the switched cells across the refill, so that no
 * other cell is set to blocked at the end.
 */
#include "game/board/effects/ShuffleEffect.h"

#include "game/board/gameplay/Gameboard.h"
#include "game/board/gameplay/GridNode.h"

namespace Zanto::Vantor {

ShuffleEffect::ShuffleEffect(const GridNodeArray& gridNodes, Gameboard& gameboard)
    : m_gridNodes(&gridNodes), m_gameboard(&gameboard) {}

engine::Task<> ShuffleEffect::PerformAction() {
    // Bound to the board: a scene unloaded mid-shuffle ends it instead of touching destroyed cells.
    Gameboard& gameboard = *m_gameboard;
    const engine::BindTo bind(gameboard);
    co_await bind;
    engine::Task<> clearing = DestroyGrid();
    co_await clearing;
    m_blockers.clear();
    for (int z = 0; z < m_gridNodes->Height(); ++z)
        for (int x = 0; x < m_gridNodes->Width(); ++x) {
            GridNode* node = (*m_gridNodes)(x, z).Get();
            if (!node || node->NodeState() != NodeState::BLOCKED) continue;
            node->SwitchNodeState(NodeState::HOLE);
            m_blockers.emplace_back(node);
        }
    engine::Task<> refill = gameboard.FillEmptyGrid();
    co_await refill;
    // Each reference is looked up again, since a cell may have been destroyed during the awaited
    // refill.
    for (const auto& ref : m_blockers)
        if (GridNode* node = ref.Get()) node->SwitchNodeState(NodeState::BLOCKED);
}

engine::Task<> ShuffleEffect::DestroyGrid() {
    const engine::BindTo bind(*m_gameboard);
    co_await bind;
    for (int z = m_gridNodes->Height() - 1; z >= 0; --z)
        for (int x = 0; x < m_gridNodes->Width(); ++x) {
            GridNode* node = (*m_gridNodes)(x, z).Get();
            if (!node) continue;
            // Awaited inside the loop, so one cell finishes before the next one starts.
            engine::Task<> cleanUp = node->CleanUpWithDelay();
            co_await cleanUp;
        }
}

} // namespace Zanto::Vantor
