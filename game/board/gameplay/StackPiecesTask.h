#pragma once
// Moves tiles from cell to cell and animates them: the merge, in which the runs taken from a group jump one
// after another onto the receiving cell, and the swap, in which two whole stacks trade cells.
//
// Each operation changes the cells at once (every tile is added to its new cell before its animation
// starts), so searches and gravity see the final stacks straight away; only the looks take time. The tiles
// handed in have already been taken out of their old cells and still stand where they were.

#include "engine/async/Task.h"
#include "game/board/gameplay/GridNode.h"

#include <memory>

namespace Zanto::Vantor {

class GameplaySettingSO;

class StackPiecesTask {
public:
    explicit StackPiecesTask(std::shared_ptr<const GameplaySettingSO> gameplaySetting)
        : m_gameplaySetting(std::move(gameplaySetting)) {}

    // One jump per tile, `stackPieceDelay` apart; ends one more delay after the last jump has started.
    engine::Task<> StackPieces(GridNode& gridNode, GridNode::TileList pieces);
    // The same with the flip look.
    engine::Task<> StackPiecesFlip(GridNode& gridNode, GridNode::TileList pieces);
    // A whole stack slides (or, as the second stack, jumps) into the cell; ends at once, the moves run on.
    engine::Task<> SwapPieces(GridNode& gridNode, GridNode::TileList pieces, bool secondPiece);
    // The refused-swap shake, then the stack moves in.
    engine::Task<> SwapPiecesWrong(GridNode& gridNode, GridNode::TileList pieces, bool secondPiece);

private:
    engine::Task<> Stack(GridNode& gridNode, GridNode::TileList pieces, bool flip);

    std::shared_ptr<const GameplaySettingSO> m_gameplaySetting;
};

} // namespace Zanto::Vantor
