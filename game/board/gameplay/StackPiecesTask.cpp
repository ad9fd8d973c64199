/*
 * Plays the movement of tiles into a cell in three forms: a staggered merge, a stack swap and a
 * refused swap. Each form walks its list in order, calls the tile's virtual step for the look,
 * adds the tile to the cell and passes the offset AddTile returned to MoveTile as the target. The
 * animations are started, not awaited, so a task's length comes from its own delays. Entries whose
 * tile no longer exists are skipped.
 */
#include "game/board/gameplay/StackPiecesTask.h"

#include "engine/core/GameObject.h"
#include "game/board/gameplay/MoveTile.h"
#include "game/board/gameplay/Piece.h"
#include "game/board/gameplay/TileBase.h"
#include "game/board/leveldata/GameplaySettingSO.h"
#include "game/framework/awaits/AwaitExtensions.h"

namespace Zanto::Vantor {

engine::Task<> StackPiecesTask::StackPieces(GridNode& gridNode, GridNode::TileList pieces) {
    return Stack(gridNode, std::move(pieces), false);
}

engine::Task<> StackPiecesTask::StackPiecesFlip(GridNode& gridNode, GridNode::TileList pieces) {
    return Stack(gridNode, std::move(pieces), true);
}

// Shared body of both merges; `flip` only selects OnFlip over OnJump. The list is taken by value,
// so the coroutine keeps its own copy across the waits.
engine::Task<> StackPiecesTask::Stack(GridNode& gridNode, GridNode::TileList pieces, bool flip) {
    // Bound to the receiving cell: a scene unloaded mid-merge ends the task instead of resuming it.
    const engine::BindTo bind(gridNode);
    co_await bind;
    const GameplaySettingSO& settings = *m_gameplaySetting;
    // Taken before anything lands on it: the former top is covered once the merge is done.
    engine::Ref<TileBase> topPiece(dynamic_cast<Piece*>(gridNode.GetTopTile()));
    const int total = static_cast<int>(pieces.size());
    int count = 0;
    for (const engine::Ref<TileBase>& ref : pieces) {
        // Counts list positions, including entries whose tile is gone, so the jump index and the
        // `last` test follow the list.
        ++count;
        if (TileBase* tile = ref.Get()) {
            const glm::vec3 offset = gridNode.AddTile(*tile);
            const int jumpIndex = count;
            const bool last = count == total;
            MoveTile::PerformLocalJump(
                tile->GetGameObject().GetTransform(), offset, settings.pieceJumpDuration,
                [ref, jumpIndex, flip] {
                    // The callback holds its own copy of the reference and tests it, because the
                    // tile may be gone by the time it runs.
                    if (!ref) return;
                    if (flip)
                        ref->OnFlip(jumpIndex);
                    else
                        ref->OnJump(jumpIndex);
                },
                [ref, last] {
                    if (!ref) return;
                    if (last)
                        ref->OnDeStack();
                    else
                        ref->OnStack();
                });
        }
        // Also waited for skipped entries. Together with the wait after the loop, 3 entries take 4
        // delays.
        co_await AwaitExtensions::Seconds(settings.stackPieceDelay);
    }
    // Null when the cell was empty or its top was not a Piece; an empty list covers nothing, so
    // the former top is left alone.
    if (topPiece && count > 0) topPiece->OnStack();
    co_await AwaitExtensions::Seconds(settings.stackPieceDelay);
}

engine::Task<> StackPiecesTask::SwapPieces(GridNode& gridNode, GridNode::TileList pieces, bool secondPiece) {
    for (const engine::Ref<TileBase>& ref : pieces) {
        TileBase* tile = ref.Get();
        if (!tile) continue;
        if (secondPiece)
            tile->OnSwapJump();
        else
            tile->OnSwapSlide();
        const glm::vec3 offset = gridNode.AddTile(*tile);
        MoveTile::PerformLocalMove(tile->GetGameObject().GetTransform(), offset,
                                   m_gameplaySetting->piecesSwapDuration, nullptr, secondPiece);
    }
    // Nothing here waits; this statement is what makes the function a coroutine.
    co_return;
}

engine::Task<> StackPiecesTask::SwapPiecesWrong(GridNode& gridNode, GridNode::TileList pieces,
                                                bool secondPiece) {
    const engine::BindTo bind(gridNode);
    co_await bind;
    for (const engine::Ref<TileBase>& ref : pieces) {
        if (!ref) continue;
        ref->OnSwapIsFirst(secondPiece);
        ref->OnSwapIsWrong();
    }
    co_await AwaitExtensions::Seconds(m_gameplaySetting->wrongMoveDuration);
    for (const engine::Ref<TileBase>& ref : pieces) {
        // Looked up again, since the tile may have vanished during the wait. Only now does the
        // cell receive the stack.
        TileBase* tile = ref.Get();
        if (!tile) continue;
        const glm::vec3 offset = gridNode.AddTile(*tile);
        MoveTile::PerformLocalMove(tile->GetGameObject().GetTransform(), offset,
                                   m_gameplaySetting->piecesSwapDuration, nullptr, false);
    }
}

} // namespace Zanto::Vantor
