/*
 * Checks on real one-row boards how a tornado rearranges stacks. Each test builds a board and
 * waits for it to settle, copies the tile lists of its cells, runs the effect to completion and
 * compares the lists afterwards. The comparison is between tile lists rather than kinds, so a
 * stack rebuilt from other tiles of the same colours would not pass for the one that moved.
 */
#include "game/board/effects/TornadoEffect.h"

#include "engine/testing/Harness.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/gameplay/TileBase.h"
#include "tests/game/board/gameplay/BoardTestKit.h"

#include <gtest/gtest.h>

namespace Zanto::Vantor {
namespace {

using testkit::Kinds;
using Stack = std::vector<TileTypeRef>;

class Tornado : public ::testing::Test {
protected:
    // Entry i of the row becomes cell (i, 0), tiles bottom first. The wait uses EXPECT because a
    // function that returns a value cannot hold a gtest ASSERT.
    Gameboard& Build(const std::vector<Stack>& row) {
        auto level = std::make_shared<LevelDataSO>();
        level->width = static_cast<int>(row.size());
        level->height = 1;
        level->maxColorCount = 4;
        // Spawned stacks hold no tiles, so an empty list in the row stays an empty cell.
        level->spawnStacks = {{0, 100}};
        for (std::size_t i = 0; i < row.size(); ++i) {
            NewGridNodeData entry;
            entry.gridCoordinates = {static_cast<int>(i), 0};
            entry.pieceTypes = row[i];
            level->newGridData.push_back(entry);
        }
        level->SelectPieceTypeAndGoals(0, *settings);
        Gameboard& board = engine::GameObject::Create("Board").AddComponent<Gameboard>();
        board.useTavroGen = true;
        board.InitializeGameboard(settings, level, engine::Ref<PieceFactory>(pool), false);
        EXPECT_TRUE(h.StepUntil([&] { return board.State() == Gameboard::BoardState::IDLE; }, 5.0));
        return board;
    }
    std::vector<GridNode::TileList> Stacks(const Gameboard& board, int width) {
        std::vector<GridNode::TileList> stacks;
        for (int x = 0; x < width; ++x)
            stacks.push_back(board.NodeAt(x, 0)->Tiles());
        return stacks;
    }
    // The effect object must outlive its task, so both stay local until the task completes. A
    // failed ASSERT here leaves only this helper, and the calling test goes on to its comparisons.
    void Run(Gameboard& board) {
        TornadoEffect tornado(board.GridNodes(), settings);
        engine::Task<> action = tornado.PerformAction();
        ASSERT_TRUE(h.StepUntil([&] { return action.IsCompleted(); }, 5.0));
    }

    // Declaration order matters: the harness comes first and goes last, the settings need the
    // kinds, and the pool needs the settings.
    engine::testing::Harness h;
    Kinds k;
    std::shared_ptr<GameplaySettingSO> settings = testkit::Settings(k);
    PieceFactory& pool = testkit::MakePool(settings);
};

// Stacks are dealt back in scan order grouped by top kind, kinds in order of first appearance; whole
// stacks move, and every tile ends straight over its new cell.
TEST_F(Tornado, GroupsTheStacksByTopKind) {
    // The tops read red, green, red, green, none. Red appears first, so its stacks from cells 0
    // and 2 go to cells 0 and 1, then the green ones from 1 and 3 go to 2 and 3.
    Gameboard& board = Build({{k.blue, k.red}, {k.yellow, k.green}, {k.green, k.red}, {k.blue, k.green}, {}});
    const auto before = Stacks(board, 5);
    Run(board);
    const auto after = Stacks(board, 5);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[2]);
    EXPECT_EQ(after[2], before[1]);
    EXPECT_EQ(after[3], before[3]);
    EXPECT_TRUE(after[4].empty());
    EXPECT_EQ(board.NodeAt(4, 0)->NodeState(), NodeState::EMPTY);
    for (int x = 0; x < 4; ++x)
        for (const auto& tile : after[static_cast<size_t>(x)]) {
            EXPECT_EQ(tile->GridNode(), board.NodeAt(x, 0));
            EXPECT_NEAR(tile->GetTransform().Position().x, board.NodeAt(x, 0)->GetTransform().Position().x,
                        1e-4);
        }
}

// With red on top everywhere there is one group, and its order is the scan order, so no stack
// changes cell.
TEST_F(Tornado, OneTopKindDealsEveryStackBackToItsOwnCell) {
    Gameboard& board = Build({{k.blue, k.red}, {k.red}, {k.green, k.red}});
    const auto before = Stacks(board, 3);
    Run(board);
    EXPECT_EQ(Stacks(board, 3), before);
}

} // namespace
} // namespace Zanto::Vantor
