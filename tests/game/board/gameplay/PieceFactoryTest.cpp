/*
 * Checks how the tile pool hands out, takes back and reuses tiles. Each test gets tiles from the
 * factory, gives some back through the fixture's Return and then compares pointers to tell a
 * reused tile from a new one.
 */
#include "engine/testing/Harness.h"
#include "game/board/gameplay/Blocker.h"
#include "game/board/gameplay/HolePiece.h"
#include "game/board/gameplay/Piece.h"
#include "tests/game/board/gameplay/BoardTestKit.h"

#include <gtest/gtest.h>

namespace Zanto::Vantor {
namespace {

using testkit::Kinds;

class Pool : public ::testing::Test {
protected:
    // Deactivates the tile before handing it back, so the test that sees it active again knows
    // that the factory did it.
    void Return(TileBase& tile) {
        tile.GetGameObject().SetActive(false);
        pool.ReturnPiece(tile);
    }
    engine::testing::Harness h;
    Kinds k;
    std::shared_ptr<GameplaySettingSO> settings = testkit::Settings(k, 3);
    PieceFactory& pool = testkit::MakePool(settings);
};

TEST_F(Pool, ReturnedTilesComeBackFirstInFirstOutActiveAndWhole) {
    Piece* a = pool.GetPiece(k.red);
    Piece* b = pool.GetPiece(k.red);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a, b);
    // A shrunken tile shows that reuse restores the scale to 1.
    a->GetTransform().SetLocalScale(glm::vec3(0.2f));
    Return(*a);
    Return(*b);
    EXPECT_EQ(a->GetTransform().Parent(), &pool.GetTransform());
    EXPECT_EQ(pool.GetPiece(k.red), a);
    EXPECT_TRUE(a->GetGameObject().ActiveSelf());
    EXPECT_EQ(a->GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(pool.GetPiece(k.red), b);
}

TEST_F(Pool, KindsKeepTheirOwnQueuesAndTemplateValues) {
    Piece* red = pool.GetPiece(k.red);
    Return(*red);
    Piece* green = pool.GetPiece(k.green);
    EXPECT_NE(green, red);
    EXPECT_EQ(green->TileType(), k.green);
    Blocker* rock = pool.GetBlocker(k.rock);
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->health, 3);
    EXPECT_EQ(rock->currentHealth, 3);
    HolePiece* hole = pool.GetHole();
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->TileType(), k.hole);
    // A fresh Kinds holds other type objects, and the factory matches the object, not the colour.
    EXPECT_EQ(pool.GetPiece(Kinds{}.red), nullptr); // a kind with no template
}

TEST_F(Pool, ATileReturnedTwiceIsQueuedOnce) {
    Piece* a = pool.GetPiece(k.red);
    Return(*a);
    Return(*a);
    EXPECT_EQ(pool.PooledCount(k.red), 1);
    EXPECT_EQ(pool.GetPiece(k.red), a);
    // Had the tile been queued twice, this call would hand out the same object to a second owner.
    EXPECT_NE(pool.GetPiece(k.red), a);
}

TEST_F(Pool, InitializeForgetsEarlierTiles) {
    Piece* a = pool.GetPiece(k.red);
    Return(*a);
    // Initializing again drops the queue, so the next red is a different object from the one just
    // returned.
    pool.Initialize(settings, {k.red});
    EXPECT_NE(pool.GetPiece(k.red), a);
}

} // namespace
} // namespace Zanto::Vantor
