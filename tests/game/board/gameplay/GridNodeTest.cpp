/*
 * Exercises one board cell through real pooled tiles: how stacking sets its state, what can be
 * taken off it, when it accepts a touch, and how its timed blasts unfold. The fixture creates
 * cells from a template and fills them from a shared pool, and the harness advances simulated
 * time. Blast tests start a task first and then step the harness, because removals, effects and
 * the busy flag change during those steps. A recorder collects the names of the effects played, so
 * order and number can be checked.
 */
#include "game/board/gameplay/GridNode.h"
#include "engine/core/Templates.h"
#include "engine/testing/Harness.h"
#include "game/board/gameplay/Blocker.h"
#include "game/board/gameplay/HolePiece.h"
#include "game/board/gameplay/Piece.h"
#include "tests/game/board/gameplay/BoardTestKit.h"

#include <gtest/gtest.h>

namespace Zanto::Vantor {
namespace {

using testkit::Kinds;

// Members initialise in declaration order, and that order matters: the settings are built from the
// kinds, and the pool from the settings. The pool is held by reference, so the fixture does not
// own it.
class Cell : public ::testing::Test {
protected:
    GridNode& MakeCell(int x = 0, int z = 0) {
        GridNode* node = engine::Instantiate("HexCell")->GetComponent<GridNode>();
        node->InitializeNode({x, 0, z});
        return *node;
    }
    Piece& P(const TileTypeRef& kind) { return *pool.GetPiece(kind); }
    Blocker& B(const TileTypeRef& kind) { return *pool.GetBlocker(kind); }
    // Fills a cell bottom first.
    void Fill(GridNode& node, std::initializer_list<TileTypeRef> kinds) {
        // Bombs count as blocker kinds too, so they have to be picked out before the general
        // blocker branch. The casts give both branches one common pointer type.
        for (const auto& kind : kinds) {
            TileBase* tile = kind->isBlocker
                                 ? static_cast<TileBase*>(kind == k.bomb ? pool.GetBomb(kind) : &B(kind))
                                 : static_cast<TileBase*>(&P(kind));
            // AddTile returns the tile's local position in the stack, and the caller applies it
            // here.
            tile->GetTransform().SetLocalPosition(node.AddTile(*tile));
        }
    }

    engine::testing::Harness h;
    Kinds k;
    std::shared_ptr<GameplaySettingSO> settings = testkit::Settings(k);
    PieceFactory& pool = testkit::MakePool(settings);
};

TEST_F(Cell, AddTileStacksUpwardAndTheTopTileDecidesTheState) {
    GridNode& node = MakeCell();
    const float step = GameplaySettingSO{}.pieceStackHeight;
    struct Row {
        TileTypeRef kind;
        float height;
        NodeState state;
    };
    // The rock in the middle blocks the cell only while it is on top: the green piece added over
    // it brings the state back to FILLED. Heights run 0, 1 and 2 steps, so a tile's height is the
    // number of tiles under it times the step.
    const Row rows[] = {{k.red, 0.0f, NodeState::FILLED},
                        {k.rock, step, NodeState::BLOCKED},
                        {k.green, 2 * step, NodeState::FILLED}};
    for (const Row& row : rows) {
        TileBase* tile = row.kind->isBlocker ? static_cast<TileBase*>(&B(row.kind)) : &P(row.kind);
        EXPECT_FLOAT_EQ(node.AddTile(*tile).y, row.height);
        EXPECT_EQ(node.NodeState(), row.state);
        EXPECT_EQ(tile->GridNode(), &node);
        EXPECT_EQ(tile->GetTransform().Parent(), &node.GetTransform());
    }
    EXPECT_TRUE(node.visual->ActiveSelf());
}

TEST_F(Cell, ASpawnerStaysASpawnerWithItsPlateHidden) {
    GridNode& node = MakeCell();
    node.SwitchNodeState(NodeState::SPAWNER);
    node.AddTile(P(k.red));
    EXPECT_EQ(node.NodeState(), NodeState::SPAWNER);
    EXPECT_EQ(node.GetAllPieces().size(), 1u);
    // Even an explicit switch to EMPTY is refused once the cell is a spawner.
    node.SwitchNodeState(NodeState::EMPTY);
    EXPECT_EQ(node.NodeState(), NodeState::SPAWNER);
    EXPECT_FALSE(node.visual->ActiveSelf());
}

TEST_F(Cell, AHoleHasNoTopAndGivesNothing) {
    GridNode& node = MakeCell();
    node.AddTile(*pool.GetHole());
    node.SwitchNodeState(NodeState::HOLE);
    // The hole tile is in the stack, yet the top look-ups report null and asking for its own kind
    // yields nothing.
    EXPECT_EQ(node.GetTopTile(), nullptr);
    EXPECT_EQ(node.GetTopTileType(), nullptr);
    EXPECT_TRUE(node.GetAllPieces().empty());
    EXPECT_TRUE(node.GetAllTopSimilarPieces(k.hole).empty());
    EXPECT_EQ(node.NodeState(), NodeState::HOLE);
    EXPECT_FALSE(node.visual->ActiveSelf());
}

TEST_F(Cell, TakingTheTopRun) {
    struct Case {
        const char* name;
        std::vector<TileTypeRef> stack;
        TileTypeRef take;
        int taken;
        int left;
        NodeState after;
    };
    // Only an unbroken run at the top is taken, so asking for red under two blues gives 0 and
    // leaves all 3. A bomb is looked past but never taken: red, red, bomb gives up both reds and
    // keeps the bomb, which leaves the cell BLOCKED.
    const Case cases[] = {
        {"run of two over red", {k.red, k.blue, k.blue}, k.blue, 2, 1, NodeState::FILLED},
        {"other kind on top", {k.red, k.blue, k.blue}, k.red, 0, 3, NodeState::FILLED},
        {"whole stack", {k.green, k.green}, k.green, 2, 0, NodeState::EMPTY},
        {"under a bomb", {k.red, k.red, k.bomb}, k.red, 2, 1, NodeState::BLOCKED},
        {"bomb alone", {k.bomb}, k.bomb, 0, 1, NodeState::BLOCKED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridNode& node = MakeCell();
        for (const auto& kind : c.stack)
            Fill(node, {kind});
        const TileBase* formerTop = node.GetTopTile();
        const auto taken = node.GetAllTopSimilarPieces(c.take);
        EXPECT_EQ(static_cast<int>(taken.size()), c.taken);
        EXPECT_EQ(node.TileCount(), c.left);
        EXPECT_EQ(node.NodeState(), c.after);
        // The run is returned top tile first. With a bomb on top the former top stays behind, so
        // this check does not apply.
        if (c.taken > 0 && c.stack.back() != k.bomb) {
            EXPECT_EQ(taken.front().Get(), formerTop);
        }
        if (c.stack.back() == k.bomb) {
            EXPECT_TRUE(node.IsBomb());
        }
    }
}

TEST_F(Cell, TheNewTopTakesItsTopLookOnlyIfItIsStillTheTop) {
    GridNode& node = MakeCell();
    Fill(node, {k.red, k.blue});
    Piece& red = dynamic_cast<Piece&>(*node.Tiles()[0]);
    // The stacked look is set by hand, so that the later check can see it being cleared.
    red.OnStack();
    node.GetAllTopSimilarPieces(k.blue);
    h.StepSeconds(GameplaySettingSO{}.pieceJumpDuration + 0.05);
    EXPECT_FALSE(red.visual->GetBool("Stack"));

    // A tile that has been covered again before the delay keeps its stacked look.
    GridNode& other = MakeCell();
    Fill(other, {k.red, k.blue});
    Piece& under = dynamic_cast<Piece&>(*other.Tiles()[0]);
    under.OnStack();
    other.GetAllTopSimilarPieces(k.blue);
    // Green lands before any time passes, so the delayed look change finds that this tile is no
    // longer the top.
    Fill(other, {k.green});
    h.StepSeconds(GameplaySettingSO{}.pieceJumpDuration + 0.05);
    EXPECT_TRUE(under.visual->GetBool("Stack"));
}

TEST_F(Cell, StackFillCountIsTheRunFromTheTop) {
    GridNode& node = MakeCell();
    EXPECT_EQ(node.StackFillCount(), 0);
    Fill(node, {k.red, k.blue, k.blue});
    EXPECT_EQ(node.StackFillCount(), 2);
    GridNode& same = MakeCell();
    Fill(same, {k.green, k.green, k.green});
    EXPECT_EQ(same.StackFillCount(), 3);
    // Each kind is listed once, bottom first, so two blues give one entry.
    const auto kinds = node.GetTileTypesInStack();
    EXPECT_EQ(kinds, (std::vector<TileTypeRef>{k.red, k.blue}));
}

TEST_F(Cell, IsInteractable) {
    struct Case {
        const char* name;
        std::vector<TileTypeRef> stack;
        bool busy;
        bool expected;
    };
    // Being busy refuses a piece cell but not one with a bomb on top, which is why the bomb row is
    // busy and still expects true.
    const Case cases[] = {
        {"filled", {k.red}, false, true},
        {"busy", {k.red}, true, false},
        {"empty", {}, false, false},
        {"blocked", {k.red, k.rock}, false, false},
        {"bomb on top", {k.red, k.bomb}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridNode& node = MakeCell();
        for (const auto& kind : c.stack)
            Fill(node, {kind});
        node.SetIsBusy(c.busy);
        EXPECT_EQ(node.IsInteractable(), c.expected);
    }
    // A touched blocker plays its refusal; a busy piece cell plays nothing.
    GridNode& blocked = MakeCell();
    Fill(blocked, {k.rock});
    auto* rock = dynamic_cast<Blocker*>(blocked.GetTopTile());
    // Clearing the triggers first ensures that the one seen below comes from this touch.
    rock->visual->ResetAllTriggers();
    blocked.IsInteractable();
    EXPECT_TRUE(rock->visual->GetBool("Negative"));
    GridNode& busy = MakeCell();
    Fill(busy, {k.red});
    busy.SetIsBusy(true);
    busy.IsInteractable();
    EXPECT_FALSE(busy.GetTopTile()->visual->GetBool("Select"));
}

// A run of three red over green with one rock next door, on the default timings: S 0.3, d 0.1, D 0.2 and a
// blocker wait of 0.2 + 0.25.
TEST_F(Cell, DestroyTopSimilarStackTimeline) {
    testkit::Recorder recorder;
    GridNode& node = MakeCell(0, 0);
    GridNode& neighbour = MakeCell(1, 0);
    neighbour.GetTransform().SetPosition({1.05f, 0.0f, 0.0f});
    Fill(node, {k.green, k.red, k.red, k.red});
    Fill(neighbour, {k.rock});
    auto* rock = dynamic_cast<Blocker*>(neighbour.GetTopTile());
    node.SetIsBusy(true);

    // The callback captures these locals by reference, so they are declared before the task starts
    // and outlive the loop.
    double now = 0.0;
    std::vector<double> removed;
    double callback = -1, blast = -1, notBusy = -1, done = -1;
    int callbacks = 0;
    auto task =
        node.DestroyTopSimilarStack(0.2f, 0.1f, 0.3f, GridNode::BlockerList{engine::Ref<Blocker>(rock)}, [&] {
            ++callbacks;
            callback = now;
        });
    int count = node.TileCount();
    const double dt = 0.005;
    while (now < 2.0) {
        h.Step(1, dt);
        now += dt;
        // At most one entry is logged per step, so two tiles vanishing in the same step would fail
        // the size check below.
        if (node.TileCount() < count) {
            removed.push_back(now);
            count = node.TileCount();
        }
        if (blast < 0 && !recorder.effects.empty() && recorder.effects.front() == "CommonBlast") blast = now;
        if (notBusy < 0 && !node.IsBusy()) notBusy = now;
        if (done < 0 && task.IsCompleted()) done = now;
    }
    // Two steps of 0.005 plus a little for rounding. Polled times are read after the clock
    // advances, while the callback runs inside the step and records the time before it.
    const double tol = 0.011;
    ASSERT_EQ(removed.size(), 3u);
    EXPECT_NEAR(removed[0], 0.3, tol);
    EXPECT_NEAR(removed[1], 0.4, tol);
    EXPECT_NEAR(removed[2], 0.5, tol);
    EXPECT_EQ(callbacks, 1);
    // The callback comes one tile interval after the last removal, 0.3 + 3 * 0.1, and the blast
    // follows 0.2 after that removal, at 0.7.
    EXPECT_NEAR(callback, 0.6, tol);
    EXPECT_NEAR(blast, 0.7, tol);
    // With green left and a rock to wait for, the cell stays busy past the blast until the blocker
    // wait ends. The task itself completes 0.1 later.
    EXPECT_NEAR(notBusy, 0.7 + 0.45, tol);
    EXPECT_NEAR(done, 0.8 + 0.45, tol);
    EXPECT_EQ(node.TileCount(), 1);
    EXPECT_EQ(node.GetTopTileType(), k.green);
    EXPECT_EQ(node.NodeState(), NodeState::FILLED);
    EXPECT_TRUE(node.NeighbourBlockers().empty());
    EXPECT_EQ(rock->currentHealth, 1); // one hit of two
}

TEST_F(Cell, ARunThatEmptiesTheCellFreesItBeforeTheBlast) {
    testkit::Recorder recorder;
    GridNode& node = MakeCell();
    Fill(node, {k.red, k.red});
    node.SetIsBusy(true);
    auto task = node.DestroyTopSimilarStack(0.2f, 0.1f, 0.3f, std::nullopt, nullptr);
    // The second tile goes at 0.4 and the blast is due at 0.6, so 0.52 falls between the cell
    // being freed and the effect.
    h.StepSeconds(0.3 + 2 * 0.1 + 0.02);
    EXPECT_EQ(node.NodeState(), NodeState::EMPTY);
    EXPECT_FALSE(node.IsBusy());
    EXPECT_TRUE(recorder.effects.empty());
    h.StepSeconds(0.2);
    EXPECT_EQ(recorder.effects, std::vector<std::string>{"CommonBlast"});
    EXPECT_TRUE(task.IsCompleted());
    // Every removed tile went back to its pool once.
    EXPECT_EQ(pool.PooledCount(k.red), 2);
}

TEST_F(Cell, DestroyStackHitsAnIceBlockerOnceAndWaitsTheIceDelay) {
    GridNode& node = MakeCell();
    Fill(node, {k.red, k.ice});
    auto* ice = dynamic_cast<Blocker*>(node.GetTopTile());
    auto task = node.DestroyStack(0.2f, 0.1f);
    // No step has run yet: the hit lands within the call itself, before the task's first wait.
    EXPECT_EQ(ice->currentHealth, 1);
    EXPECT_EQ(node.GetTopTile(), ice);
    // Checking 0.05 either side of the ice delay shows that the blast timings passed in do not
    // lengthen the wait.
    h.StepSeconds(GameplaySettingSO{}.iceBlockerDestroyDelay - 0.05);
    EXPECT_FALSE(task.IsCompleted());
    h.StepSeconds(0.1);
    EXPECT_TRUE(task.IsCompleted());
}

} // namespace
} // namespace Zanto::Vantor

namespace Zanto::Vantor {
namespace {

// Another step takes the rest of the stack while the blast waits between two tiles: the blast goes on with
// what is left instead of reading past the end of the list.
TEST_F(Cell, ABlastWhoseStackIsTakenWhileItWaitsEndsCleanly) {
    testkit::Recorder recorder;
    GridNode& node = MakeCell();
    Fill(node, {k.red, k.red, k.red});
    node.SetIsBusy(true);
    auto task = node.DestroyTopSimilarStack(0.2f, 0.1f, 0.3f, std::nullopt, nullptr);
    // One tile went at 0.3 and the next is due at 0.4, so the task is waiting with two tiles left.
    h.StepSeconds(0.32);
    ASSERT_EQ(node.TileCount(), 2);
    const auto taken = node.GetAllPieces();
    h.StepSeconds(1.0);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(node.NodeState(), NodeState::EMPTY);
    EXPECT_FALSE(node.IsBusy());
    EXPECT_EQ(recorder.effects, std::vector<std::string>{"CommonBlast"});
    // Only the tile the blast removed returned to the pool; the two taken away are still out.
    EXPECT_EQ(pool.PooledCount(k.red), 1);
}

} // namespace
} // namespace Zanto::Vantor
