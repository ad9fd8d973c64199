#include "game/board/gameplay/Blocker.h"
#include "tests/game/level/powerups/PowerUpTestKit.h"

namespace Zanto::Vantor {
namespace {

using testkit::Cell;
using testkit::Stack;
using State = Gameboard::BoardState;

class PowerUpEffects : public testkit::PowerUpBoard {
protected:
    // Rows 0 to 2 filled, the rest empty: nothing falls after the effect, so what it took is all that goes.
    std::map<Cell, Stack> LowRows(std::map<Cell, Stack> overrides = {}) {
        // try_emplace leaves a cell alone if the caller has already given it a stack, so overrides
        // win over the emptying of rows 3 to 7.
        for (int z = 3; z < kHeight; ++z)
            for (int x = 0; x < kWidth; ++x)
                overrides.try_emplace({x, z}, Stack{});
        return overrides;
    }
    // Waits for the first completed move, so it is meant for one effect per test: with a move
    // already counted it would return at once. Reaching 20 seconds without one is a failure.
    void Finish() {
        EXPECT_TRUE(h.StepUntil([&] { return moveCompletes > 0; }, 20.0));
    }
};

// The row and column patterns hold the target and the effect appends it once more: a rock aimed at takes
// two hits. The other patterns leave the target out, so it takes one.
TEST_F(PowerUpEffects, ARockAimedAtTakesTwoHitsFromARowOrColumnAndOneFromTheRest) {
    struct Case {
        const char* name;
        void (Gameboard::*effect)(GridNode&);
        int healthLeft;
    };
    const Case cases[] = {{"horizontal", &Gameboard::HorizontalEffect, 0},
                          {"line", &Gameboard::LineEffect, 0},
                          {"cross", &Gameboard::CrossEffect, 1},
                          {"diagonal left", &Gameboard::DiagonalEffectLeft, 1},
                          {"diagonal right", &Gameboard::DiagonalEffectRight, 1},
                          {"bomb", &Gameboard::BombEffect, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        moveCompletes = 0;
        Gameboard& board = Build(LowRows({{{2, 2}, {k.rock}}}));
        auto* rock = dynamic_cast<Blocker*>(board.NodeAt(2, 2)->GetTopTile());
        ASSERT_NE(rock, nullptr);
        ASSERT_EQ(rock->currentHealth, 2);
        (board.*c.effect)(*board.NodeAt(2, 2));
        EXPECT_EQ(board.State(), State::BUSY);
        Finish();
        h.StepSeconds(1.0);
        if (c.healthLeft > 0) {
            EXPECT_EQ(rock->currentHealth, c.healthLeft);
            EXPECT_NE(rock->GridNode(), nullptr); // still on the board, maybe fallen
        } else {
            EXPECT_TRUE(rock->InPool());
        }
        EXPECT_EQ(moveCompletes, 1);
        EXPECT_EQ(board.State(), State::IDLE);
        engine::Destroy(board.GetGameObject());
        h.Step();
    }
}

// A piece stack aimed at with a row goes once, tile by tile, although its destruction starts twice.
TEST_F(PowerUpEffects, HorizontalOnAStackTakesEachTileOnceWithTheRestOfTheRow) {
    Gameboard& board = Build(LowRows());
    AddTiles(board, {2, 2}, k.blue, 1);
    AddTiles(board, {2, 2}, k.green, 1);
    board.HorizontalEffect(*board.NodeAt(2, 2));
    Finish();
    for (int x = 0; x < kWidth; ++x)
        EXPECT_EQ(board.NodeAt(x, 2)->NodeState(), NodeState::EMPTY) << x;
    h.StepSeconds(1.0);
    EXPECT_EQ(TotalCollected(), 4 + 3);
    EXPECT_EQ(pool.PooledCount(k.green) + pool.PooledCount(k.blue) + pool.PooledCount(k.yellow), 7);
}

// Each picker uncovers a group of five reds next to the rock, which the refill loop merges and blasts: one
// hit per power-up, also when the rock was hit by the power-up before.
TEST_F(PowerUpEffects, RefillMergesOfTwoPowerUpsInARowNextToOneRockHitItTwice) {
    const TileTypeRef r = k.red, g = k.green, b = k.blue, y = k.yellow;
    // Bottoms as built, then the layers on top.
    Gameboard& board = Build(LowRows({{{0, 0}, {g}},
                                      {{1, 0}, {y}},
                                      {{2, 0}, {g}},
                                      {{3, 0}, {y}},
                                      {{4, 0}, {g}},
                                      {{0, 1}, {g}},
                                      {{1, 1}, {g}},
                                      {{2, 1}, {k.rock}},
                                      {{3, 1}, {g}},
                                      {{4, 1}, {g}},
                                      {{0, 2}, {y}},
                                      {{1, 2}, {y}},
                                      {{2, 2}, {g}},
                                      {{3, 2}, {y}},
                                      {{4, 2}, {y}}}));
    for (int x = 0; x < kWidth; ++x)
        for (int z : {0, 2})
            AddTiles(board, {x, z}, r, 1);
    AddTiles(board, {2, 0}, y, 1);
    AddTiles(board, {2, 2}, b, 1);
    AddTiles(board, {0, 1}, b, 1);
    AddTiles(board, {4, 1}, y, 1);
    auto* rock = dynamic_cast<Blocker*>(board.NodeAt(2, 1)->GetTopTile());
    ASSERT_NE(rock, nullptr);
    ASSERT_EQ(rock->currentHealth, 2);

    board.PickerEffect(*board.NodeAt(4, 1)); // the yellows: row 0 shows five reds
    Finish();
    h.StepSeconds(2.0);
    EXPECT_EQ(rock->currentHealth, 1);
    EXPECT_EQ(board.NodeAt(2, 2)->GetTopTileType(), b);

    moveCompletes = 0;
    board.PickerEffect(*board.NodeAt(0, 1)); // the blues: row 2 shows five reds
    Finish();
    h.StepSeconds(2.0);
    EXPECT_TRUE(rock->InPool());
    EXPECT_NE(board.NodeAt(2, 1)->NodeState(), NodeState::BLOCKED);
}

// Column 2's six neighbours each hold one tile from the layout plus three added, 24 in all, and
// the target's own tile makes 25. A tile counted twice would push the total above that.
TEST_F(PowerUpEffects, BombTakesEveryRingTileOnceAndGravityWaitsForTheLastOne) {
    const std::vector<Cell> ring{{1, 2}, {1, 3}, {2, 3}, {3, 2}, {2, 1}, {1, 1}};
    std::map<Cell, Stack> layout;
    for (const Cell& c : ring)
        layout[c] = {k.red};
    Gameboard& board = Build(layout);
    for (const Cell& c : ring)
        AddTiles(board, c, k.red, 3);

    board.BombEffect(*board.NodeAt(2, 2));
    // The checks bracket the destruction: at 0.39 seconds no ring cell is empty, at 0.41 all six
    // are. They also show that the ring goes together and not cell by cell.
    h.StepSeconds(0.39, 0.01);
    for (const Cell& c : ring)
        EXPECT_NE(board.NodeAt(c.first, c.second)->NodeState(), NodeState::EMPTY);
    h.StepSeconds(0.02, 0.01);
    for (const Cell& c : ring)
        EXPECT_EQ(board.NodeAt(c.first, c.second)->NodeState(), NodeState::EMPTY)
            << c.first << "," << c.second;
    // The stacks above stay put until every destruction has ended.
    h.StepSeconds(0.17, 0.01);
    EXPECT_EQ(board.NodeAt(2, 3)->NodeState(), NodeState::EMPTY);
    EXPECT_EQ(board.NodeAt(1, 3)->NodeState(), NodeState::EMPTY);
    EXPECT_EQ(TotalCollected(), 6 * 4 + 1);
    Finish();
    // Once gravity has run, the tiles from the rows above have dropped into the upper ring cell.
    EXPECT_EQ(board.NodeAt(2, 3)->NodeState(), NodeState::FILLED);
    EXPECT_EQ(moveCompletes, 1);
}

// Red tiles lie in four cells: one on the target, one on top of a green at (0,0), one at (1,1) and
// two at the busy (4,1). That gives 1 + 1 + 1 + 2 = 5 on the target, and the green below the run
// at (0,0) must stay behind.
TEST_F(PowerUpEffects, PickerPullsRunsInScanOrderBusyCellsIncludedAndBlastsAsANormalBlast) {
    Gameboard& board =
        Build(LowRows({{{2, 2}, {k.red}}, {{0, 0}, {k.green}}, {{4, 1}, {k.red}}, {{1, 1}, {k.red}}}));
    AddTiles(board, {0, 0}, k.red, 1);
    AddTiles(board, {4, 1}, k.red, 1);
    board.NodeAt(4, 1)->SetIsBusy(true);
    // The tiles are remembered before the effect moves them, so that the final stack can be
    // checked by identity; by type alone all five would look the same.
    const auto own = board.NodeAt(2, 2)->Tiles().back();
    const auto fromFirstColumn = board.NodeAt(0, 0)->Tiles().back();
    const auto fromSecondColumn = board.NodeAt(1, 1)->Tiles().back();
    const auto fromBusy = board.NodeAt(4, 1)->Tiles();
    ASSERT_EQ(fromBusy.size(), 2u);
    ASSERT_EQ(board.NodeAt(0, 0)->TileCount(), 2);

    board.PickerEffect(*board.NodeAt(2, 2));
    // The runs land one after another; the blast waits for the last of them.
    EXPECT_TRUE(h.StepUntil([&] { return board.NodeAt(2, 2)->TileCount() == 5; }, 3.0, 0.01));
    auto name = [&](const engine::Ref<TileBase>& t) -> std::string {
        if (t == own) return "own";
        if (t == fromFirstColumn) return "(0,0)";
        if (t == fromSecondColumn) return "(1,1)";
        if (t == fromBusy[0]) return "(4,1) lower";
        if (t == fromBusy[1]) return "(4,1) top";
        return "?";
    };
    std::vector<std::string> order;
    for (const auto& t : board.NodeAt(2, 2)->Tiles())
        order.push_back(name(t));
    // Cells in scan order (column by column, bottom up); a run pours top tile first, as in a merge.
    EXPECT_EQ(order, (std::vector<std::string>{"own", "(0,0)", "(1,1)", "(4,1) top", "(4,1) lower"}));
    Finish();

    EXPECT_EQ(TotalCollected(), 5);
    EXPECT_EQ(board.NodeAt(0, 0)->GetTopTileType(), k.green);
    ASSERT_FALSE(recorder.effects.empty());
    EXPECT_EQ(recorder.effects.front(), "NormalBlastFeedback");
    // The effect is called directly and charges nothing, so the starting 4 energy only grows by
    // the reward of an ordinary blast.
    EXPECT_EQ(board.EnergyAvailable(), 4 + settings->energyEarnOnBlast);
}

// The rock is a valid target for the hammer but not for the picker. PickerEffect also refuses by
// itself when called without the aim check, and the board stays IDLE because no move was started.
TEST_F(PowerUpEffects, PickerRefusesABlockedTarget) {
    Gameboard& board = Build(LowRows({{{2, 2}, {k.rock}}}));
    EXPECT_FALSE(board.CanAimPowerUp(HelperType::PICKER, *board.NodeAt(2, 2)));
    EXPECT_TRUE(board.CanAimPowerUp(HelperType::HAMMER, *board.NodeAt(2, 2)));
    board.PickerEffect(*board.NodeAt(2, 2));
    EXPECT_EQ(board.State(), State::IDLE);
}

// With a goal of one tile, a single hammer hit wins the level. The handler must still see BUSY,
// and COMPLETE comes only after it; stateAtMoveComplete starts as IDLE, so BUSY also proves that
// the handler ran.
TEST_F(PowerUpEffects, TheLastGoalByAPowerUpRaisesTheMoveEventBeforeTheWin) {
    Gameboard& board = Build(LowRows(), 4, 1);
    board.HammerEffect(*board.NodeAt(2, 2));
    Finish();
    EXPECT_EQ(moveCompletes, 1);
    EXPECT_EQ(stateAtMoveComplete, State::BUSY);
    EXPECT_EQ(board.State(), State::COMPLETE);
}

TEST_F(PowerUpEffects, OnboardingFreesOneCellAndLeavesTheBoardAloneOffIt) {
    Gameboard& board = Build();
    EXPECT_EQ(board.OnboardingSelectPiece({2, 3}), board.NodeAt(2, 3));
    for (int z = 0; z < kHeight; ++z)
        for (int x = 0; x < kWidth; ++x)
            EXPECT_EQ(board.NodeAt(x, z)->IsBusy(), x != 2 || z != 3);
    board.SetAllPiecesBusy(false);
    // Column 7 lies outside the five-column board. The call must return null before marking
    // anything busy, or the player would be left with no free cell.
    EXPECT_EQ(board.OnboardingSelectPiece({7, 1}), nullptr);
    for (int z = 0; z < kHeight; ++z)
        for (int x = 0; x < kWidth; ++x)
            EXPECT_FALSE(board.NodeAt(x, z)->IsBusy());
}

} // namespace
} // namespace Zanto::Vantor
