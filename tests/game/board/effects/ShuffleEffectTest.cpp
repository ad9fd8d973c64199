/*
 * Runs a shuffle on a small real board and checks the cells while it clears, after it has cleared
 * and after the refill. The level is described cell by cell, the board is initialised from it and
 * stepped until idle, and only then is the shuffle started. Clearing and refilling are tasks that
 * advance as the harness steps, so each is kept and polled until it completes.
 */
#include "game/board/effects/ShuffleEffect.h"

#include "engine/testing/Harness.h"
#include "game/board/gameplay/Blocker.h"
#include "game/board/gameplay/BoardSettings.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/board/gameplay/GridNode.h"
#include "tests/game/board/gameplay/BoardTestKit.h"

#include <gtest/gtest.h>

namespace Zanto::Vantor {
namespace {

using testkit::Kinds;
using Stack = std::vector<TileTypeRef>;

// A 3 x 2 board with a rock at (1, 0): the shuffle clears every coloured stack, top row first, and refills
// the board, leaving the rock where it was.
TEST(ShuffleEffect, ClearsEveryColouredStackRefillsTheBoardAndKeepsTheBlockers) {
    engine::testing::Harness h;
    Kinds k;
    auto settings = testkit::Settings(k);
    PieceFactory& pool = testkit::MakePool(settings);
    auto level = std::make_shared<LevelDataSO>();
    level->width = 3;
    level->height = 2;
    level->maxColorCount = 3;
    level->spawnStacks = {{2, 100}};
    const std::vector<Stack> lists{{k.red}, {k.rock}, {k.green}, {k.blue}, {k.red}, {k.green}};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        NewGridNodeData entry;
        // The list runs along the rows from the bottom: index 1 is the rock at (1, 0), and index 3
        // is (0, 1), the first cell of the top row.
        entry.gridCoordinates = {static_cast<int>(i) % 3, static_cast<int>(i) / 3};
        entry.pieceTypes = lists[i];
        level->newGridData.push_back(entry);
    }
    level->SelectPieceTypeAndGoals(0, *settings);
    Gameboard& board = engine::GameObject::Create("Board").AddComponent<Gameboard>();
    board.useTavroGen = true;
    board.InitializeGameboard(settings, level, engine::Ref<PieceFactory>(pool), false);
    // Initialising goes on over several frames, and the nodes read below are not settled until the
    // board is idle.
    ASSERT_TRUE(h.StepUntil([&] { return board.State() == Gameboard::BoardState::IDLE; }, 5.0));
    // Kept so that the end of the case can tell the same rock from a new one put in its place.
    TileBase* rock = board.NodeAt(1, 0)->GetTopTile();
    ASSERT_NE(dynamic_cast<Blocker*>(rock), nullptr);

    // Declared before both tasks, so it is destroyed after them.
    ShuffleEffect shuffle(board.GridNodes(), board);
    engine::Task<> clearing = shuffle.DestroyGrid();
    // The top row goes first: one cell per shuffleDelayPerStack, the spawner row's three cells before it.
    h.StepSeconds(BoardSettings::Current().shuffleDelayPerStack * 4.5);
    EXPECT_EQ(board.NodeAt(0, 1)->NodeState(), NodeState::EMPTY);
    EXPECT_EQ(board.NodeAt(0, 0)->NodeState(), NodeState::FILLED);
    ASSERT_TRUE(h.StepUntil([&] { return clearing.IsCompleted(); }, 5.0));
    for (int i = 0; i < 6; ++i)
        if (i != 1) {
            EXPECT_EQ(board.NodeAt(i % 3, i / 3)->NodeState(), NodeState::EMPTY) << i;
        }

    engine::Task<> action = shuffle.PerformAction();
    ASSERT_TRUE(h.StepUntil([&] { return action.IsCompleted(); }, 10.0));
    // Completion alone does not say how the task ended, so success is checked separately.
    EXPECT_TRUE(action.IsCompletedSuccessfully());
    EXPECT_EQ(board.NodeAt(1, 0)->NodeState(), NodeState::BLOCKED);
    EXPECT_EQ(board.NodeAt(1, 0)->GetTopTile(), rock);
    EXPECT_EQ(board.NodeAt(1, 0)->TileCount(), 1);
    for (int i = 0; i < 6; ++i)
        if (i != 1) {
            EXPECT_EQ(board.NodeAt(i % 3, i / 3)->NodeState(), NodeState::FILLED) << i;
        }
}

} // namespace
} // namespace Zanto::Vantor
