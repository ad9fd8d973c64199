/*
 * Builds a small real board, casts rays from the centre cell (2, 1) and checks which cells come
 * back and in what order. The cells are set up through the board's nodes, one frame is stepped,
 * and the hits are unwrapped to plain node pointers so that they can be compared with the board's
 * own nodes. The comparison is of whole vectors, so a missing cell, an extra one or a changed
 * order all fail.
 */
#include "game/board/gameplay/HexaRayCaster.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"
#include "game/board/gameplay/Blocker.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/gameplay/Piece.h"
#include "tests/game/board/gameplay/BoardTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Zanto::Vantor {
namespace {

using testkit::Kinds;

TEST(StarRays, FilledAndBlockedCellsOnSixLinesNearestFirstWithoutTheOrigin) {
    engine::testing::Harness h;
    Kinds k;
    auto settings = testkit::Settings(k);
    PieceFactory& pool = testkit::MakePool(settings);
    auto level = std::make_shared<LevelDataSO>();
    level->width = 5;
    level->height = 3;
    level->maxColorCount = 3;
    level->SelectPieceTypeAndGoals(0, *settings);
    Gameboard& board = engine::GameObject::Create("Board").AddComponent<Gameboard>();
    board.InitializeGameboard(settings, level, engine::Ref<PieceFactory>(pool), false);
    // Row 1 is odd: its right-hand ray runs through (3, 1) and (4, 1); its left one through (0, 1).
    for (int x = 0; x < 5; ++x)
        board.NodeAt(x, 1)->AddTile(*pool.GetPiece(k.red));
    board.NodeAt(1, 2)->AddTile(*pool.GetBlocker(k.rock));
    // (3, 0) touches the origin diagonally, so a ray does reach this hole, and its absence from
    // the result means something.
    board.NodeAt(3, 0)->SwitchNodeState(NodeState::HOLE);
    h.Step();

    const auto hits = HexaRayCaster{}.ShootHexRays(board.NodeAt(2, 1)->GetTransform().Position());
    std::vector<GridNode*> cells;
    for (const auto& c : hits)
        cells.push_back(c.Get());
    // Hits are grouped by ray: the right-hand ray gives both its cells before the left-hand one
    // starts with (1, 1).
    const std::vector<GridNode*> expected{board.NodeAt(3, 1), board.NodeAt(4, 1), board.NodeAt(1, 1),
                                          board.NodeAt(0, 1)};
    // The rock at (1, 2) is off every ray from (2, 1); nothing empty, hole or spawner is reported.
    EXPECT_EQ(cells, expected);
    // The origin holds a red tile too, so being filled is not enough to be reported.
    EXPECT_EQ(std::find(cells.begin(), cells.end(), board.NodeAt(2, 1)), cells.end());
}

} // namespace
} // namespace Zanto::Vantor
