/*
 * Plays single tiles through damage, removal and pooling, on cells that stand alone without a
 * board. The fixture sets up three goals, a factory that lends and takes back tiles, and a goal
 * manager; the tests put a tile on a cell, act on it and read the results from the tile, the cell,
 * the pool and the goal count. Delayed effects show only after the harness has been stepped past
 * their delay, so the order of acting, stepping and checking matters.
 */
#include "engine/core/Templates.h"
#include "engine/testing/Harness.h"
#include "game/board/gameplay/Blocker.h"
#include "game/board/gameplay/GridNode.h"
#include "game/board/gameplay/IceBlocker.h"
#include "game/board/gameplay/Piece.h"
#include "game/level/goal/GoalManager.h"
#include "tests/game/board/gameplay/BoardTestKit.h"

#include <gtest/gtest.h>

namespace Zanto::Vantor {
namespace {

using testkit::Kinds;

class Tiles : public ::testing::Test {
protected:
    // The body runs after the member initialisers below, so k and goals are ready for use here.
    // GoalsRemaining counts unfinished goals, not tiles: it starts at 3 although four tiles are
    // asked for.
    Tiles() {
        auto level = std::make_shared<LevelDataSO>();
        level->collectGoals = {{k.rock, 1}, {k.ice, 1}, {k.red, 2}};
        goals.InitializeManager(level);
    }
    GridNode& MakeCell() {
        // Every cell gets the same coordinates, so a test with several cells tells them apart by
        // reference alone.
        GridNode* node = engine::Instantiate("HexCell")->GetComponent<GridNode>();
        node->InitializeNode({0, 0, 0});
        return *node;
    }
    // The cast is to a reference, so a tile of another type throws std::bad_cast instead of
    // yielding null.
    template <class T> T& OnCell(TileBase* tile, GridNode& node) {
        node.AddTile(*tile);
        return dynamic_cast<T&>(*tile);
    }

    // Members are built in the order they are declared: the harness comes before the game objects,
    // k before the settings made from it, and those before the pool.
    engine::testing::Harness h;
    Kinds k;
    std::shared_ptr<GameplaySettingSO> settings = testkit::Settings(k);
    PieceFactory& pool = testkit::MakePool(settings);
    GoalManager& goals = engine::GameObject::Create("Goals").AddComponent<GoalManager>();
    // The waits are timed by these values, so the testkit settings have to agree with them on the
    // delays used.
    GameplaySettingSO defaults;
};

TEST_F(Tiles, RockBlockerTakesItsHealthInHitsAndCountsOnTheLastOne) {
    testkit::Recorder recorder;
    GridNode& node = MakeCell();
    auto& rock = OnCell<Blocker>(pool.GetBlocker(k.rock), node);
    ASSERT_EQ(rock.currentHealth, 2);
    rock.OnDamage(5); // one hit, whatever the amount
    EXPECT_EQ(rock.currentHealth, 1);
    EXPECT_EQ(node.NodeState(), NodeState::BLOCKED);
    EXPECT_TRUE(recorder.sounds.empty());
    EXPECT_EQ(goals.GoalsRemaining(), 3);

    rock.OnDamage(1);
    EXPECT_EQ(rock.currentHealth, 0);
    EXPECT_EQ(node.NodeState(), NodeState::EMPTY);
    EXPECT_EQ(goals.GoalsRemaining(), 2); // at once
    EXPECT_TRUE(recorder.sounds.empty());
    // The extra 0.02 carries the clock just past the delay.
    h.StepSeconds(defaults.blockerFlyingFxDelay + 0.02);
    // The sound and particles after blockerFlyingFxDelay, the pool after blockerDestroyDelay (both 0.2).
    EXPECT_EQ(recorder.sounds.size(), 1u);
    EXPECT_EQ(pool.PooledCount(k.rock), 1);
    EXPECT_FALSE(rock.GetGameObject().ActiveSelf());

    // A late hit does nothing, and the blocker comes back whole.
    rock.OnDamage(1);
    EXPECT_EQ(goals.GoalsRemaining(), 2);
    // The same object comes back, so its health must be restored on the way through the pool.
    EXPECT_EQ(pool.GetBlocker(k.rock), &rock);
    EXPECT_EQ(rock.currentHealth, 2);
}

TEST_F(Tiles, IceBlockerCracksOnEveryHit) {
    testkit::Recorder recorder;
    GridNode& node = MakeCell();
    auto& ice = OnCell<IceBlocker>(pool.GetBlocker(k.ice), node);
    // Cleared before each hit, so that a set "Blast" can only come from the hit that follows.
    ice.visual->ResetAllTriggers();
    ice.OnDamage(1);
    EXPECT_TRUE(ice.visual->GetBool("Blast"));
    EXPECT_EQ(recorder.sounds.size(), 1u); // the crack
    EXPECT_EQ(node.GetTopTile(), &ice);
    EXPECT_EQ(goals.GoalsRemaining(), 3);
    ice.visual->ResetAllTriggers();
    ice.OnDamage(1);
    EXPECT_TRUE(ice.visual->GetBool("Blast"));
    EXPECT_EQ(node.NodeState(), NodeState::EMPTY);
    EXPECT_EQ(goals.GoalsRemaining(), 2);
    EXPECT_FLOAT_EQ(ice.DestroyDelay(), defaults.iceBlockerDestroyDelay);
}

// A projectile follows its blocker to wherever it stands when it lands (gravity may have moved it), but a
// blocker that went back to the pool since the launch is another blocker by then, dealt again elsewhere.
TEST_F(Tiles, AHitFollowsItsBlockerUnlessItWentBackToThePoolMeanwhile) {
    for (const bool backToPool : {false, true}) {
        SCOPED_TRACE(backToPool ? "back to the pool and dealt again" : "fell to another cell");
        GridNode& first = MakeCell();
        auto& rock = OnCell<Blocker>(pool.GetBlocker(k.rock), first);
        ASSERT_EQ(rock.currentHealth, 2);
        GridNode& source = MakeCell();
        source.AddTile(*pool.GetPiece(k.red));
        source.SetIsBusy(true);
        auto blast = source.DestroyTopSimilarStack(
            0.2f, 0.1f, 0.0f, GridNode::BlockerList{engine::Ref<Blocker>(rock)}, nullptr);
        // Stops between launch and landing, so the blocker changes place while the projectile is
        // in flight.
        h.StepSeconds(0.3); // launched at 0.2, lands at 0.45
        first.RemoveTile(rock);
        if (backToPool) {
            rock.DeactivateTile();
            // The address is the same as at launch, so comparing pointers could not tell this rock
            // from the one aimed at.
            ASSERT_EQ(pool.GetBlocker(k.rock), &rock);
        }
        GridNode& second = MakeCell();
        second.AddTile(rock);
        h.StepSeconds(1.5);
        // The moved rock is hit, 2 to 1; the one dealt again keeps its full 2.
        EXPECT_EQ(rock.currentHealth, backToPool ? 2 : 1);
        EXPECT_EQ(second.GetTopTile(), &rock);
        // Hands the rock back, so the next round can draw it with full health again.
        second.RemoveTile(rock);
        rock.DeactivateTile();
        h.Step();
    }
}

TEST_F(Tiles, PieceLooks) {
    GridNode& node = MakeCell();
    auto& piece = OnCell<Piece>(pool.GetPiece(k.red), node);
    piece.OnSelected();
    EXPECT_TRUE(piece.visual->GetBool("Select"));
    piece.OnStack();
    EXPECT_FALSE(piece.visual->GetBool("Select"));
    EXPECT_TRUE(piece.visual->GetBool("Stack"));
    piece.OnJump(2);
    EXPECT_FALSE(piece.visual->GetBool("Stack"));
    EXPECT_TRUE(piece.visual->GetBool("Jump"));
    // The second argument is the threshold and it is inclusive: 9 of 10 stays common, 10 of 10 is
    // big.
    EXPECT_STREQ(Piece::BlastEffectName(9, 10), "CommonBlast");
    EXPECT_STREQ(Piece::BlastEffectName(10, 10), "BigBlast");
}

TEST_F(Tiles, RemovalsAndGoals) {
    GridNode& node = MakeCell();
    auto& a = OnCell<Piece>(pool.GetPiece(k.red), node);
    auto& b = OnCell<Piece>(pool.GetPiece(k.red), node);
    node.RemoveTile(a);
    a.DestroyTile();
    node.RemoveTile(b);
    b.DestroyTileWithDelay();
    EXPECT_EQ(b.GridNode(), nullptr);
    h.StepSeconds(defaults.destroyPieceDuration + 0.05);
    EXPECT_EQ(pool.PooledCount(k.red), 2);
    // Both reds are back in the pool, yet neither way of destroying them counted towards the goal.
    EXPECT_EQ(goals.GoalsRemaining(), 3);
    auto& c = OnCell<Piece>(pool.GetPiece(k.red), node);
    auto& d = OnCell<Piece>(pool.GetPiece(k.red), node);
    c.DeactivateTile();
    d.DeactivateTile();
    EXPECT_EQ(goals.GoalsRemaining(), 2); // two reds complete the red goal
    auto& rock = OnCell<Blocker>(pool.GetBlocker(k.rock), node);
    rock.DeactivateTile();
    // Unlike a piece, a deactivated blocker does not count: the rock goal needs just one and would
    // have brought this to 1.
    EXPECT_EQ(goals.GoalsRemaining(), 2);
}

} // namespace
} // namespace Zanto::Vantor
