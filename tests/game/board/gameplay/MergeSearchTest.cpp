/*
 * Pins down which cells a merge search returns and in which order, mostly on small grids filled by
 * hand, where a tile list runs from bottom to top. The searches work on cell coordinates and take
 * the column and row counts as arguments, so rows beyond the count, such as the spawner row, stay
 * out of the result. The last test runs the blocker look-up on a real board, where the blockers
 * found collect in a list that the board keeps between calls.
 */
#include "game/board/gameplay/MergeSearch.h"
#include "engine/core/Application.h"
#include "engine/testing/Harness.h"
#include "game/board/gameplay/Blocker.h"
#include "game/board/gameplay/Gameboard.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/gameplay/Piece.h"
#include "tests/game/board/gameplay/BoardTestKit.h"

#include <gtest/gtest.h>

namespace Zanto::Vantor {
namespace {

using testkit::FakeGrid;
using testkit::Kinds;
using V = std::vector<glm::ivec2>;

// 4 columns, 3 playable rows and the spawner row. Reds around (1, 0), with a busy red at (3, 1) and
// (0, 2), a red under a bomb at (3, 2), and a red on the spawner above (0, 2).
FakeGrid GroupFixture(const Kinds& k) {
    FakeGrid g(4, 4);
    for (int x = 0; x < 4; ++x)
        g.At(x, 3).state = NodeState::SPAWNER;
    g.Put(1, 0, {k.red});
    g.Put(0, 0, {k.blue, k.red});
    g.Put(0, 1, {k.green});
    g.Put(1, 1, {k.red});
    g.Put(2, 0, {k.red});
    g.Put(3, 0, {k.blue});
    g.Put(2, 1, {k.green});
    g.Put(3, 1, {k.red}, true);
    g.Put(0, 2, {k.red}, true);
    g.Put(1, 2, {k.red});
    g.Put(2, 2, {k.red});
    // The red directly below the bomb is what lets this cell join a red group; the flag on the
    // next line is set separately from the tile list.
    g.Put(3, 2, {k.red, k.bomb});
    g.At(3, 2).bombOnTop = true;
    // Assigned directly rather than through Put, so the cell keeps the SPAWNER state set in the
    // loop. It touches (1, 2), which is in the group.
    g.At(0, 3).tiles = {k.red};
    return g;
}

TEST(MergeGroups, BreadthFirstInNeighbourOrderStoppingAtBusyCells) {
    engine::testing::Harness h;
    engine::Application::SetDebugBuild(true); // the search's trace lines are debug-build logging
    Kinds k;
    const FakeGrid g = GroupFixture(k);
    // The start cell is not part of the result. (1, 0) yields (0, 0), (1, 1) and (2, 0); (1, 1)
    // then yields (1, 2) and (2, 2), and (2, 2) yields (3, 2). The busy reds touch (1, 2) and (3,
    // 2) but stay out.
    EXPECT_EQ(MergeSearch::FindMatchingNeighbors(g, {1, 0}, 4, 3),
              (V{{0, 0}, {1, 1}, {2, 0}, {1, 2}, {2, 2}, {3, 2}}));
    EXPECT_TRUE(h.Logs().Contains("FOUND A BOMB NEIGHBOOR"));
    EXPECT_TRUE(h.Logs().Contains("Can Add"));
    // Two reds joined only through a busy red are not one group.
    FakeGrid lonely(3, 2);
    lonely.Put(0, 0, {k.red});
    lonely.Put(1, 0, {k.red}, true);
    lonely.Put(2, 0, {k.red});
    EXPECT_TRUE(MergeSearch::FindMatchingNeighbors(lonely, {0, 0}, 3, 1).empty());
    EXPECT_TRUE(MergeSearch::FindMatchingNeighbors(lonely, {1, 1}, 3, 1).empty()); // empty start
}

TEST(MergeGroups, ABombJoinsOnlyOverTheGroupsKind) {
    engine::testing::Harness h;
    Kinds k;
    struct Case {
        const char* name;
        std::vector<TileTypeRef> bombCell;
        bool joins;
    };
    // Only the tile right under the bomb counts: in the last case the red lies one deeper and does
    // not help.
    const Case cases[] = {{"red under the bomb", {k.green, k.red, k.bomb}, true},
                          {"bomb alone", {k.bomb}, false},
                          {"green under the bomb", {k.red, k.green, k.bomb}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeGrid g(3, 1);
        g.Put(0, 0, {k.red});
        g.Put(1, 0, c.bombCell);
        g.At(1, 0).bombOnTop = true;
        g.Put(2, 0, {k.red});
        // (2, 0) can be reached only through the bomb cell, so it also shows that the search
        // carries on past a bomb that joined.
        EXPECT_EQ(MergeSearch::FindMatchingNeighbors(g, {0, 0}, 3, 1), c.joins ? (V{{1, 0}, {2, 0}}) : V{});
    }
}

TEST(MergeGroups, TheThresholdCountsTheReceivingCell) {
    // Four neighbours plus the receiving cell make the five required; three make only four.
    EXPECT_TRUE(MergeSearch::CanTakeMerge(4, 5));
    EXPECT_FALSE(MergeSearch::CanTakeMerge(3, 5));
    Kinds k;
    for (const int reds : {4, 5}) {
        FakeGrid g(5, 2);
        for (int x = 0; x < 5; ++x)
            g.Put(x, 0, {x < reds ? k.red : k.blue});
        // With four reds in a row each has three others to draw on, 3 + 1 < 5, so no cell can take
        // a merge.
        EXPECT_EQ(MergeSearch::IsMatchPossible(g, 5, 2, 5), reds == 5);
    }
}

TEST(MergeGroups, RingAndBlockersAroundACell) {
    Kinds k;
    FakeGrid g(3, 3);
    g.At(0, 2).state = NodeState::SPAWNER;
    g.Put(0, 2, {k.rock}); // a blocker on the spawner row is never reported
    // Set again after Put, so the cell is a spawner whatever state Put leaves.
    g.At(0, 2).state = NodeState::SPAWNER;
    g.Put(0, 1, {k.rock});
    g.Put(1, 1, {k.red}, true);
    g.Put(2, 1, {k.bomb});
    g.At(2, 1).bombOnTop = true;
    g.Put(1, 0, {k.green});
    g.At(0, 0).state = NodeState::HOLE;
    // (1, 1) is odd: left (0, 1), up-left (1, 2), up-right (2, 2), right (2, 1), down-right (2, 0), down-left
    // (1, 0).
    EXPECT_EQ(MergeSearch::FindAllNeighbors(g, {1, 0}, 3, 2, false), (V{{0, 1}}));
    // The flag adds busy cells such as (1, 1). The hole at (0, 0) and the empty (2, 0) are left
    // out either way.
    EXPECT_EQ(MergeSearch::FindAllNeighbors(g, {1, 0}, 3, 2, true), (V{{0, 1}, {1, 1}}));
    EXPECT_EQ(MergeSearch::FindBlockerNeighbours(g, {1, 1}, 3, 2), (V{{0, 1}}));
    // (0, 1) holds a blocker itself, but the start cell is not reported. Its other blocker
    // neighbour, (0, 2), lies outside the two rows searched.
    EXPECT_TRUE(MergeSearch::FindBlockerNeighbours(g, {0, 1}, 3, 2).empty());
}

TEST(MergeGroups, ABlockerNextToSeveralMergeCellsIsMarkedOnce) {
    engine::testing::Harness h;
    Kinds k;
    auto settings = testkit::Settings(k);
    PieceFactory& pool = testkit::MakePool(settings);
    auto level = std::make_shared<LevelDataSO>();
    level->width = 3;
    level->height = 2;
    level->maxColorCount = 3;
    // The level has no start lists, so the board comes up empty and the tiles can be placed by
    // hand.
    level->SelectPieceTypeAndGoals(0, *settings);
    Gameboard& board = engine::GameObject::Create("Board").AddComponent<Gameboard>();
    board.InitializeGameboard(settings, level, engine::Ref<PieceFactory>(pool), false);
    auto put = [&](int x, int z, TileBase* tile) { board.NodeAt(x, z)->AddTile(*tile); };
    put(0, 0, pool.GetPiece(k.red));
    put(1, 0, pool.GetPiece(k.red));
    put(0, 1, pool.GetBlocker(k.rock)); // next to both (0, 0) and (1, 0)
    put(2, 0, pool.GetBlocker(k.ice));
    auto* rock = dynamic_cast<Blocker*>(board.NodeAt(0, 1)->GetTopTile());
    // Clears the triggers first, so that "Active" below can only come from the look-up.
    rock->visual->ResetAllTriggers();
    board.GetNeighbourBlockers({engine::Ref<GridNode>(board.NodeAt(0, 0))}, *board.NodeAt(1, 0));
    ASSERT_EQ(board.BlockersToDamage().size(), 2u);
    EXPECT_EQ(board.BlockersToDamage()[0].Get(), rock);
    EXPECT_TRUE(rock->visual->GetBool("Active"));
    board.GetNeighbourBlockers({}, *board.NodeAt(0, 0));
    // The second call meets the rock again through (0, 0). The count stays at two because earlier
    // entries are kept and the rock is not added twice.
    EXPECT_EQ(board.BlockersToDamage().size(), 2u);
}

} // namespace
} // namespace Zanto::Vantor
